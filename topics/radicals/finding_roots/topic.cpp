/*
 * Puts together the topic on finding roots from its layout, generator, help pages and advice;
 * within the layout, only the column of the problem text differs between levels.
 */
#include "topics/radicals/finding_roots/topic.h"

namespace drills::finding_roots {

topic make_topic() {
    const topic_layout layout{
        .title = " FINDING ROOTS ",
        .topic_number = {7, 1},
        .instruction = every_level<screen_lines>({{5, 2, "Find roots:"}}),
        .box_right = 20,
        .screens = graphics_layout{.text_position = {{.column = 4}, {.column = 3}, {.column = 3}}},
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::finding_roots
