#pragma once

#include "framework/topic.h"

/// Topic 6.7: quadratic inequalities, solved by their roots and by test points.
namespace drills::quadratic_inequalities {

/// The relations are numbered in this order: <, >, ≤, ≥.
constexpr std::array relation_symbols{'<', '>', '\xF3', '\xF2'};

/// How the left side of an inequality is to compare with the right.
struct relation {
    int index;

    char symbol() const { return relation_symbols.at(static_cast<std::size_t>(index)); }
    bool is_greater() const { return index % 2 == 1; }
    bool allows_equality() const { return index >= 2; }
};

constexpr help_window_layout tall_help{.help_window = {2, 31, 21, 76}, .home_and_end = true};

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_square_inequality;
explainer explain_factorable_inequality;
explainer explain_discriminant_inequality;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::quadratic_inequalities
