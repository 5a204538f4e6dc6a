#pragma once

#include "framework/topic.h"

/// Topic 6.5: the four operations on complex numbers.
namespace drills::complex_numbers {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

/// In lowest terms, with the sign on the numerator; a whole number has no denominator.
std::string format_reduced_fraction(int numerator, int denominator);

explainer explain_complex_sum;
explainer explain_complex_difference;
explainer explain_complex_product;
explainer explain_complex_quotient;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::complex_numbers
