#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge equations with radicals: by substitution.

/// Whether "{ 6, -2 }" or "no solution" names just the numbers that satisfy the problem's equation.
bool is_solution_set(const posed_problem& posed, const std::string& alternative);

/// Each equation follows from the one before in the way that its remark says, each candidate is put into the given
/// equation, each "true!" and "false!" is right, and so is the answer.
faults check_radical_equation(const posed_problem& posed, const line_list& solution);

/// The same for each equation in x that the help sets out to solve.
faults check_example_radical_equations(const line_list& help);

}  // namespace drills
