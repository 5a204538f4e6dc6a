/*
 * Puts together the topic's title, instruction, screen layout, problem builder, help and
 * recommendations. The builder is handed over as a function, not called here, while the help and
 * the recommendations are built at once.
 */
#include "topics/radicals/radical_equations/topic.h"

namespace drills::radical_equations {

topic make_topic() {
    const topic_layout layout{
        .title = " EQUATIONS WITH RADICALS ",
        .topic_number = {7, 6},
        .instruction = every_level<screen_lines>({{5, 2, "Solve equations:"}}),
        .box_right = 31,
        .screens =
            graphics_layout{
                .form = {.band = radical_band},
                .text_position = {{.column = 6}, {.column = 3}, {.column = 1}},
                .help_left = 28,
                .paged_solution = true,
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::radical_equations
