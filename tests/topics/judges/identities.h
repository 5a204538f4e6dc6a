#pragma once

#include "framework/problem_set.h"
#include "tests/topics/judges/statements.h"

namespace drills {

// How to judge a topic whose problems are expressions: all that is said of them holds whatever the letters stand for.

std::string letters_of(const posed_problem& posed);

/// Whether two formulas have the same value whatever the letters stand for.
bool are_identical(const std::string& a, const std::string& b, std::string_view letters);

/// Whether the alternative is the problem's value, or rightly says that there is none.
bool has_same_value(const posed_problem& posed, const std::string& alternative);

/// The equalities of a text whose sides are not identical.
faults false_equalities(const line_list& lines, std::string_view letters);

/// Every equality holds, and the right alternative is reached.
faults check_identities(const posed_problem& posed, const line_list& solution);

/// Every equality holds from the first example on; the rules before it speak of letters in general.
faults check_example_identities(const line_list& help);

}  // namespace drills
