/*
 * Joins the screen layout, the source of problems, the help pages and the advice into one topic
 * value.
 */
#include "topics/polynomials/factoring_by_grouping/topic.h"

namespace drills::factoring_by_grouping {

topic make_topic() {
    // The help window's left edge, help_left, goes with mark_column in help.cpp: moving one calls
    // for a look at the other.
    const topic_layout layout{
        .title = " FACTORING BY GROUPING ",
        .topic_number = {8, 5},
        .instruction = every_level<screen_lines>({{9, 2, "Factor:"}}),
        .box_right = 30,
        .closing_row = 21,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript},
                .text_position = {{.column = 3}, {.column = 2}, {.column = 1}},
                .choice_position = every_level<choice_place>({.column = 4}),
                .help_left = 31,
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::factoring_by_grouping
