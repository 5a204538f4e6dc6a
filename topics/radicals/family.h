#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "framework/random.h"
#include "framework/topic_layout.h"
#include "topics/formulas.h"

// What the topics on radicals share.
namespace drills {

constexpr std::string_view variable_letter_pool = "xyzuvwstr";

/// One of a table's entries, each as likely as the others.
inline int draw_entry(random_state& random, std::span<const int> table) {
    return table[static_cast<std::size_t>(random_int(random, 0, static_cast<int>(table.size()) - 1))];
}

/// a sqrt(r).
inline std::string root_term(const piece& a, const piece& r) {
    return times(a, square_root(r));
}

/// a times the n-th root of r, with a gap that keeps the index from being read as an exponent of a.
inline std::string spaced_root_term(const piece& a, int n, const piece& r) {
    return join(a, ' ', root(n, r));
}

/// a + b sqrt(r), or a - |b| sqrt(r).
inline std::string radical_binomial(const piece& a, int b, const piece& r) {
    return join(a, signed_term(b, square_root(r)));
}

/// The n-th root of a^n·r, written to show that a can leave it.
inline std::string factored_root(int n, const piece& a, const piece& r) {
    return root(n, dot_times(power(a, n), r));
}

/// Alternatives far enough apart to be fractions of radicals.
constexpr choice_place fraction_choices(int column) {
    return {.column = column, .first_row = 2, .spacing = 4, .line_type = line_kind::fraction};
}

/// Takes in the numerator of such an alternative.
constexpr erased_strip fraction_strip{.rows_above_answer = 2, .right = 50};

inline screen_lines rationalizing_advice() {
    return {
        {8, 12, "Read this material in your textbook. Make sure you understand"},
        {8, 14, "how to rationalize the denominator."},
    };
}

}  // namespace drills
