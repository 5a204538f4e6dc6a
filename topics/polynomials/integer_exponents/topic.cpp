/*
 * Assembles the topic from its screen layout, problem source, help pages and recommendations.
 */
#include "topics/polynomials/integer_exponents/topic.h"

namespace drills::integer_exponents {

topic make_topic() {
    // Text is placed as a fraction on the three levels, because the generators of this topic build
    // quotients. Layout members not named here keep their defaults.
    const topic_layout layout{
        .title = " PROPERTIES OF INTEGER EXPONENTS ",
        .topic_number = {8, 1},
        .instruction = every_level<screen_lines>({{7, 2, "Simplify:"}}),
        .box_right = 25,
        .screens =
            graphics_layout{
                .form = {.renderer = renderer_variant::superscript_and_fraction},
                .text_position = {{7, 2, line_kind::fraction},
                                  {4, 2, line_kind::fraction},
                                  {4, 2, line_kind::fraction}},
                .choice_position = every_level<choice_place>({.column = 9}),
            },
    };
    // The problem builder is passed as a function, not called here.
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::integer_exponents
