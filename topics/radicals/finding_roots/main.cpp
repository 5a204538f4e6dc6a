/*
 * Passes make_topic, uncalled, to the graphics runner and returns its result as the exit status.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/radicals/finding_roots/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::finding_roots::make_topic, argc, argv);
}
