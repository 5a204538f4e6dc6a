#pragma once

#include "framework/topic.h"

/// Topic 7.5: multiplying binomials with radicals, and dividing by one with the help of its conjugate.
namespace drills::radical_products {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

/// b + sqrt(r) for the sign 1, b - sqrt(r) for -1.
std::string number_and_root(int b, int sign, int r);
/// p sqrt(x) + q sqrt(y).
std::string two_radicals(int p, int q, problem_letters letters);

explainer explain_multiply_radical_binomials;
explainer explain_multiply_radical_conjugates;
explainer explain_rationalize_sum_denominator;
explainer explain_rationalize_difference_denominator;
explainer explain_rationalize_two_radical_denominator;

/// A fraction with both its parts multiplied by the conjugate of the denominator, which the help shows too.
std::string times_conjugate(const std::string& numerator, const std::string& denominator, const std::string& conjugate);

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::radical_products
