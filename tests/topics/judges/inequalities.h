#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge quadratic inequalities: by putting numbers into them.

/// Whether the alternative is the whole solution set and nothing more.
bool solves_inequality(const posed_problem& posed, const std::string& alternative);

/// The steps, the tests of points, the number lines and the words about them all agree with the inequality.
faults check_inequality_steps(const posed_problem& posed, const line_list& solution);

/// The same for each worked example.
faults check_inequality_help(const line_list& help);

}  // namespace drills
