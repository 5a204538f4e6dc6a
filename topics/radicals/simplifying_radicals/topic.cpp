/*
 * Puts together the layout, problem generator, help and advice of this topic. The generator is
 * passed on uncalled, whereas help and advice are made at once.
 */
#include "topics/radicals/simplifying_radicals/topic.h"

namespace drills::simplifying_radicals {

topic make_topic() {
    // Per-level lists run from the first level to the third, whose problem text is a fraction and
    // needs that line kind.
    const topic_layout layout{
        .title = " SIMPLIFYING RADICALS ",
        .topic_number = {7, 3},
        .instruction = every_level<screen_lines>({{6, 2, "Simplify:"}}),
        .box_right = 20,
        .screens =
            graphics_layout{
                .form = radical_fraction_form,
                .text_position = {{.column = 4}, {.column = 2}, {4, 2, line_kind::fraction}},
                .choice_position = {fraction_choices(9), fraction_choices(5), fraction_choices(9)},
                .choice_window = choice_window_place::fixed,
                .retry_strip = fraction_strip,
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::simplifying_radicals
