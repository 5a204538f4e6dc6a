#pragma once

#include <complex>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drills {

using number = std::complex<double>;

/// What the symbols of a formula stand for.
struct valuation {
    std::map<char, number> letters;
    /// Without them, an even root of a negative number has no value.
    bool complex_numbers = false;
    /// The sign that ± stands for.
    int plus_minus = 1;
};

struct unreadable_formula : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a formula as a student would, from its mark-up alone. Throws `unreadable_formula`.
number evaluate(std::string_view formula, const valuation& symbols = {});

/// False for what is not a real number where only those are allowed.
bool has_value(number value);

/// Equal but for rounding. What has no value equals nothing.
bool nearly_equal(number a, number b);

/// A few ways to give unremarkable positive values to some letters: formulas that agree on all of them are the same.
std::vector<valuation> sample_valuations(std::string_view letters);

/// The pieces between separators, without their outer blanks.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace drills
