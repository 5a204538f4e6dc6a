#pragma once

#include "framework/topic.h"

/// Topic 8.4: finding the greatest common factor of two terms, and factoring it out.
namespace drills::factoring_gcf {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_gcf_of_monomials;
explainer explain_factor_out_gcf;
explainer explain_factor_out_gcf_two_variables;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::factoring_gcf
