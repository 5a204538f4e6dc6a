/*
 * Hands this topic's factory to the graphics runner and returns its result.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/polynomials/multiplying_polynomials/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::multiplying_polynomials::make_topic, argc, argv);
}
