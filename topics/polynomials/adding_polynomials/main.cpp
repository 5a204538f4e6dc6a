/*
 * Starts the graphics program with this topic's make_topic, passed uncalled.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/polynomials/adding_polynomials/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::adding_polynomials::make_topic, argc, argv);
}
