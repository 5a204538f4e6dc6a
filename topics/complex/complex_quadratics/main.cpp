/*
 * Runs the complex quadratics topic as a program, handing over the function that makes it.
 */
#include "framework/text/text_program.h"
#include "topics/complex/complex_quadratics/topic.h"

int main(int argc, char** argv) {
    return drills::run_text_program(drills::complex_quadratics::make_topic, argc, argv);
}
