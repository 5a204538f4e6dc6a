#pragma once

#include "framework/topic.h"

/// Topic 7.4: sums of radicals, which combine only if they simplify to like ones.
namespace drills::adding_radicals {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_add_like_radicals;
explainer explain_add_like_radicals_negative_first;
explainer explain_subtract_like_radicals;
explainer explain_add_unlike_radicals;
explainer explain_add_cube_roots;
explainer explain_add_radicals_with_variables;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::adding_radicals
