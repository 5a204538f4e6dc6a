/*
 * Starts the graphics program with this topic's make_topic, passed uncalled.
 */
#include "framework/graphics/graphics_program.h"
#include "topics/polynomials/factoring_by_grouping/topic.h"

int main(int argc, char** argv) {
    return drills::run_graphics_program(drills::factoring_by_grouping::make_topic, argc, argv);
}
