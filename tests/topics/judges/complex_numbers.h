#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/evaluator.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge arithmetic with complex numbers.

bool has_same_complex_value(const posed_problem& posed, const std::string& alternative);

/// One chain of true equalities leads from the problem to the right alternative.
faults check_complex_arithmetic(const posed_problem& posed, const line_list& solution);

/// Every equality holds, in the rules too.
faults check_complex_arithmetic_help(const line_list& help);

// How to judge quadratic equations: by putting the roots into them.

/// Whether the alternative names two different numbers that both satisfy the equation.
bool names_both_roots(const posed_problem& posed, const std::string& alternative);

/// Every step has the equation's roots and does what its label says, and the last is the right alternative.
faults check_equation_steps(const posed_problem& posed, const line_list& solution);

/// The same for the rule and for the example, each by the roots that it ends in.
faults check_equation_help(const line_list& help);

/// Each equation holds for one of the roots, and each root satisfies one equation of every line that has any. An
/// equality without the unknown holds whichever sign ± stands for.
faults false_steps(const std::vector<equality>& steps, char unknown, const std::vector<number>& roots,
                   const valuation& symbols = {});

}  // namespace drills
