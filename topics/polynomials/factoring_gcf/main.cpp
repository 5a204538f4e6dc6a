/*
 * Hands this topic's factory to the graphics runner and returns its result.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/polynomials/factoring_gcf/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::factoring_gcf::make_topic, argc, argv);
}
