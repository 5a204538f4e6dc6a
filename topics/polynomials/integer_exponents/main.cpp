/*
 * Hands this topic's factory to the graphics runner and returns its result.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/polynomials/integer_exponents/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::integer_exponents::make_topic, argc, argv);
}
