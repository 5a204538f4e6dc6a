/*
 * Runs this topic as a graphics program, passing on the command line.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/radicals/simplifying_radicals/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::simplifying_radicals::make_topic, argc, argv);
}
