#pragma once

#include "framework/topic.h"
#include "topics/formulas.h"

/// Topic 7.6: equations with square roots, where squaring may bring in numbers that solve nothing.
namespace drills::radical_equations {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

/// The square root of `term` + k.
std::string root_of_sum(const piece& term, int k);

explainer explain_radical_equals_constant;
explainer explain_radical_equals_linear;
explainer explain_equation_with_two_radicals;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::radical_equations
