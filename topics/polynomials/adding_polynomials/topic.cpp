/*
 * Describes the topic to the framework as one value: screen layout, source of problems, help pages
 * and advice.
 */
#include "topics/polynomials/adding_polynomials/topic.h"

namespace drills::adding_polynomials {

topic make_topic() {
    const topic_layout layout{
        .title = " ADDING AND SUBTRACTING POLYNOMIALS ",
        .topic_number = {8, 2},
        .instruction = every_level<screen_lines>({{5, 2, "Perform operations:"}}),
        .box_right = 35,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript},
                .text_position = {{.column = 4}, {.column = 3}, {.column = 1}},
                .choice_position = every_level<choice_place>({.column = 4}),
            },
    };
    // Help and advice are built now, but build_problem_set is handed over uncalled, since it needs
    // a level and a random state.
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::adding_polynomials
