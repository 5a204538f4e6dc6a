/*
 * Runs the graphics program on the topic built by make_topic.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/radicals/radical_products/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::radical_products::make_topic, argc, argv);
}
