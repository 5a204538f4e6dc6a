#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge sums of radicals: as any expression, and by their radicands where they are said not to combine.

/// Whether the alternative is the sum's value, or rightly says "cannot be added".
bool is_sum_of_radicals(const posed_problem& posed, const std::string& alternative);

/// Every equality holds, and the solution ends at the right alternative or at two simplified, unlike radicals.
faults check_sum_of_radicals(const posed_problem& posed, const line_list& solution);

}  // namespace drills
