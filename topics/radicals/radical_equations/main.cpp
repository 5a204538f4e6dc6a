/*
 * Starts the graphics program on the topic that make_topic builds.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/radicals/radical_equations/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::radical_equations::make_topic, argc, argv);
}
