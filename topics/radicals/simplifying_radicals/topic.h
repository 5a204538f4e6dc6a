#pragma once

#include "framework/topic.h"

/// Topic 7.3: taking perfect powers out of a radical, and radicals out of a denominator.
namespace drills::simplifying_radicals {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_simplify_square_root;
explainer explain_simplify_cube_root;
explainer explain_simplify_square_root_with_variables;
explainer explain_simplify_cube_root_with_variables;
explainer explain_simplify_radical_quotient;

/// The two steps from the square root of a²r / b²s to its answer, which the help shows too.
std::string simplifying_both_parts(int a, int r, int b, int s);
std::string rationalizing(int a, int r, int b, int s);

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::simplifying_radicals
