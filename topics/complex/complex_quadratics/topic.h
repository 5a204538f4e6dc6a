#pragma once

#include "framework/topic.h"

/// Topic 6.6: quadratic equations whose solutions are not real.
namespace drills::complex_quadratics {

topic make_topic();

problem_set build_problem_set(int level, random_state& random);

explainer explain_pure_imaginary_roots;
explainer explain_completed_square_complex_roots;
explainer explain_quadratic_formula_complex_roots;

per_level<line_list> help_pages();
per_level<screen_lines> topic_recommendations();

}  // namespace drills::complex_quadratics
