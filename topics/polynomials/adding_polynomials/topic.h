#pragma once

#include "framework/topic.h"

/// Topic 8.2: combining like terms, in sums and differences of polynomials.
namespace drills::adding_polynomials {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_like_terms_three_powers;
explainer explain_like_terms_two_powers;
explainer explain_add_polynomials;
explainer explain_subtract_polynomials;
explainer explain_subtract_difference_in_brackets;
explainer explain_subtract_sum_in_brackets;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::adding_polynomials
