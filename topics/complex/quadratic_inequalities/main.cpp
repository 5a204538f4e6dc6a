/*
 * Runs the quadratic inequalities topic as a text program and returns its result.
 */
#include "framework/text/text_program.h"
#include "topics/complex/quadratic_inequalities/topic.h"

int main(int argc, char** argv) {
    return drills::run_text_program(drills::quadratic_inequalities::make_topic, argc, argv);
}
