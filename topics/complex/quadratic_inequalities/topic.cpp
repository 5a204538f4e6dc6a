/*
 * Puts the topic together from its layout, the generator, the help pages and the recommendations.
 * The generator is passed as a function, while the help texts are built during the call.
 */
#include "topics/complex/quadratic_inequalities/topic.h"

namespace drills::quadratic_inequalities {

topic make_topic() {
    // Designated initializers must follow the order in which the members are declared, so a new
    // setting cannot go just anywhere. Values in braces of three are given by level; every_level
    // repeats one value.
    const topic_layout layout{
        .title = " SOLVING QUADRATIC INEQUALITIES ",
        .topic_number = {6, 7},
        .instruction = every_level<screen_lines>({{4, 2, "Solve inequalities:"}}),
        .box_right = 25,
        .closing_row = 21,
        .screens = text_layout{.text_position = {9, 5, 5},
                               .choice_position = every_level(3),
                               .retry_right = 45,
                               .solution = {.text_column = {11, 7, 7},
                                            .box_right = 28,
                                            .padded_caption = true,
                                            .introduction_column = 33,
                                            .restores_status = true,
                                            .clears_screen = true},
                               .help = tall_help},
    };
    return {layout, build_problem_set, help_pages(), topic_recommendations()};
}

}  // namespace drills::quadratic_inequalities
