/*
 * Assembles the topic from its layout, help and advice. The problem generator is handed over as a
 * function, while the help and advice pages are built right here.
 */
#include "topics/radicals/rational_exponents/topic.h"

namespace drills::rational_exponents {

topic make_topic() {
    // Shared by the last two levels; the first asks for a value instead.
    const screen_lines simplify{{7, 2, "Simplify:"}};
    const topic_layout layout{
        .title = " RATIONAL EXPONENTS ",
        .topic_number = {7, 2},
        .instruction = {{{7, 2, "Evaluate:"}}, simplify, simplify},
        .box_right = 25,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript_and_fraction},
                .text_position = {{.column = 5}, {5, 2, line_kind::fraction}, {.column = 2}},
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::rational_exponents
