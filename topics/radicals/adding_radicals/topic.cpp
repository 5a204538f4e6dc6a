/*
 * Puts together the topic on adding radicals from its layout, generator, help pages and advice.
 */
#include "topics/radicals/adding_radicals/topic.h"

namespace drills::adding_radicals {

topic make_topic() {
    // Members not named here keep their defaults, and those named must stand in their order of
    // declaration.
    const topic_layout layout{
        .title = " ADDITION AND SUBTRACTION OF RADICALS ",
        .topic_number = {7, 4},
        .instruction = every_level<screen_lines>({{5, 2, "Perform operations:"}}),
        .box_right = 30,
        .screens =
            graphics_layout{
                .form = {.band = radical_band},
                .text_position = {{.column = 6}, {.column = 5}, {.column = 1}},
                .help_left = 28,
            },
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::adding_radicals
