/*
 * Assembles the topic from its screen layout, problem builder and texts.
 */
#include "topics/complex/complex_numbers/topic.h"

namespace drills::complex_numbers {

topic make_topic() {
    const topic_layout layout{
        .title = " COMPLEX NUMBERS ",
        .topic_number = {6, 5},
        .instruction = every_level<screen_lines>({{1, 2, "Perform indicated operations:"}}),
        .box_right = 32,
        .screens = text_layout{.text_position = every_level(7),
                               .choice_position = {7, 7, 3},
                               .solution = {.text_column = every_level(7)}},
    };
    // The builder is passed uncalled, to be run for a given level and random state; the texts are
    // built right here.
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::complex_numbers
