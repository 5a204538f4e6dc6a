#pragma once

#include "framework/topic.h"

/// Topic 8.1: the product, quotient and power rules, with exponents of either sign.
namespace drills::integer_exponents {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_product_over_power;
explainer explain_power_over_product;
explainer explain_powers_of_powers_over_power;
explainer explain_power_of_power_over_powers;
explainer explain_two_variable_power_quotient;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::integer_exponents
