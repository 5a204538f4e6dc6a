#pragma once

#include "framework/problem_set.h"
#include "topics/formulas.h"

namespace drills {

constexpr const char* not_a_real_number = "not a real number";

/// The four alternatives to the value of a root: a number, its opposite, none at all, and the belief that a root
/// stands for both numbers, which are joined by a word such as " and ".
struct root_alternatives {
    const char* between_both;

    std::string both_signs(int value) const { return join(std::abs(value), between_both, -std::abs(value)); }

    problem with_value(const std::string& expression, int value, const std::vector<int>& numbers) const {
        return {.problem_text = expression,
                .right = join(value),
                .wrong = {join(-value), both_signs(value), not_a_real_number},
                .problem_params = numbers};
    }

    /// For an even root of a negative number. `size` is the value that ignoring its sign would give.
    problem without_value(const std::string& expression, int size, const std::vector<int>& numbers) const {
        return {.problem_text = expression,
                .right = not_a_real_number,
                .wrong = {join(-size), both_signs(size), join(size)},
                .problem_params = numbers};
    }
};

}  // namespace drills
