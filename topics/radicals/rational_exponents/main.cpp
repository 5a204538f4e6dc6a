/*
 * Starts the graphics program with the rational exponents topic from make_topic.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/radicals/rational_exponents/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::rational_exponents::make_topic, argc, argv);
}
