#pragma once

#include "framework/topic.h"

/// Topic 7.2: powers with fractions as exponents, and the rules for them.
namespace drills::rational_exponents {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

/// p/q in lowest terms, with its sign on the numerator.
int reduced_numerator(int p, int q);
int reduced_denominator(int p, int q);
std::string reduced(int p, int q);

explainer explain_rational_power;
explainer explain_rational_power_of_negative;
explainer explain_negated_rational_power;
explainer explain_negated_rational_power_of_negative;
explainer explain_rational_exponent_product;
explainer explain_rational_exponent_quotient;
explainer explain_rational_exponent_power;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::rational_exponents
