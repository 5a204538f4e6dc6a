/*
 * Puts the topic together from its screen layout, the problem generator, which is handed over
 * uncalled, and the help pages and recommendations, which are built for the three levels on the
 * spot.
 */
#include "topics/complex/complex_quadratics/topic.h"

namespace drills::complex_quadratics {

topic make_topic() {
    const topic_layout layout{
        .title = " COMPLEX SOLUTIONS OF QUADRATIC EQUATIONS ",
        .topic_number = {6, 6},
        .instruction = every_level<screen_lines>({{1, 2, "Solve equations:"}}),
        .box_right = 27,
        .screens =
            text_layout{
                .text_position = {9, 6, 6}, .choice_position = {9, 3, 3}, .solution = {.text_column = {12, 9, 9}}},
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::complex_quadratics
