#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge what is said about the greatest common factor of two monomials.

/// Of "A and B", whether the alternative is their greatest common factor; of a sum, whether it has the same value.
bool is_common_factor_or_same_value(const posed_problem& posed, const std::string& alternative);

/// Whether the alternative, up to its parenthesis, is the greatest common factor of the problem's two terms.
bool has_greatest_common_factor_out(const posed_problem& posed, const std::string& alternative);

/// The identities hold, and so does every "greatest common factor for A and B is C", of which there is one at least.
faults check_common_factors(const posed_problem& posed, const line_list& solution);
faults check_example_common_factors(const line_list& help);

}  // namespace drills
