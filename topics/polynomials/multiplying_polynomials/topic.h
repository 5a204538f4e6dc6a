/*
 * Declares the functions from which the topic is assembled and by which its problems are
 * explained.
 */
#pragma once

#include "framework/topic.h"

/// Topic 8.3: multiplying out, term times term.
namespace drills::multiplying_polynomials {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

// explainer is a function type, so these lines declare functions and not variables.
explainer explain_monomial_times_trinomial;
explainer explain_binomial_times_binomial;
explainer explain_binomials_in_two_variables;
explainer explain_binomial_times_trinomial;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::multiplying_polynomials
