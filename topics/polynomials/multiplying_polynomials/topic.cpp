/*
 * Puts the topic together from its screen layout, problem generator, help pages and advice; the
 * layout gives shared settings once and level-dependent ones as three entries.
 */
#include "topics/polynomials/multiplying_polynomials/topic.h"

namespace drills::multiplying_polynomials {

topic make_topic() {
    const topic_layout layout{
        .title = " MULTIPLICATION OF POLYNOMIALS ",
        .topic_number = {8, 3},
        .instruction = every_level<screen_lines>({{7, 2, "Multiply:"}}),
        .box_right = 27,
        .closing_row = 21,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript},
                .text_position = {{.column = 3}, {.column = 1}, {.column = 2}},
                .choice_position = every_level<choice_place>({.column = 4}),
                .solution_text_column = per_level<int>{3, 2, 2},
            },
    };
    // build_problem_set is passed uncalled, so that it can run for a given level, while the help
    // and advice are built here.
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::multiplying_polynomials
