/*
 * Declares what the topic's source files share: make_topic combines the parts, and problems.cpp
 * pairs generators with explainers.
 */
#pragma once

#include "framework/topic.h"

/// Topic 8.5: factoring four terms, two and two.
namespace drills::factoring_by_grouping {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

// These declare functions, not variables: explainer is a function type.
explainer explain_group_monic_quadratic;
explainer explain_group_quadratic_with_y;
explainer explain_group_general_quadratic_with_y;
explainer explain_group_factor_plus_one;
explainer explain_group_factor_minus_one;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::factoring_by_grouping
