#pragma once

#include "framework/topic.h"

/// Topic 7.1: the value of a root, and when there is none.
namespace drills::finding_roots {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_nth_root;
explainer explain_square_root;
explainer explain_negated_square_root;
explainer explain_square_root_of_negative;
explainer explain_negated_square_root_of_negative;
explainer explain_higher_root;
explainer explain_higher_root_of_negative;
explainer explain_negated_higher_root_of_negative;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::finding_roots
