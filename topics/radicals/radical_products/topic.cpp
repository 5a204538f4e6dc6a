/*
 * Joins the layout for products and quotients of radicals with the problem builder, the help and
 * the recommendations. Entries that come in threes go by level: level 1 multiplies and keeps plain
 * text lines, while levels 2 and 3 divide and set the problem as a fraction.
 */
#include "topics/radicals/radical_products/topic.h"

namespace drills::radical_products {

topic make_topic() {
    const screen_lines divide{{11, 2, "Divide:"}};
    const topic_layout layout{
        .title = " PRODUCTS AND QUOTIENTS OF RADICALS ",
        .topic_number = {7, 5},
        .instruction = {{{10, 2, "Multiply:"}}, divide, divide},
        .box_right = 31,
        .screens =
            graphics_layout{
                .form = radical_fraction_form,
                .text_position = {{.column = 1}, {9, 2, line_kind::fraction}, {7, 2, line_kind::fraction}},
                .choice_position = {fraction_choices(6), fraction_choices(5), fraction_choices(6)},
                .choice_window = choice_window_place::fixed,
                .retry_strip = fraction_strip,
                .correct_answer_column = 52,
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::radical_products
