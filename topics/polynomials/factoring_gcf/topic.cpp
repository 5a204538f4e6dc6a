/*
 * Assembles the topic from its screen layout, problem source, help pages and recommendations.
 */
#include "topics/polynomials/factoring_gcf/topic.h"

namespace drills::factoring_gcf {

topic make_topic() {
    // Level 1 asks for the factor itself, while levels 2 and 3 share the shorter instruction.
    const screen_lines find{{5, 1, "Find the greatest"}, {5, 2, "  common factor:"}};
    const screen_lines factor{{9, 2, "Factor:"}};
    const topic_layout layout{
        .title = " FACTORING OUT THE GREATEST COMMON FACTOR ",
        .topic_number = {8, 4},
        .instruction = {find, factor, factor},
        .box_right = 27,
        .closing_row = 21,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript},
                .text_position = {{.column = 5}, {.column = 5}, {.column = 3}},
                .choice_position = {{.column = 9}, {.column = 4}, {.column = 4}},
                .solution_text_column = per_level<int>{5, 4, 3},
            },
    };
    // The problem builder goes in as a function to be called later, while help and recommendations
    // are built here.
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::factoring_gcf
