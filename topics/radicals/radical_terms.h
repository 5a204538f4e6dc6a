#pragma once

#include <string>

#include "topics/formulas.h"

namespace drills {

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

}  // namespace drills
