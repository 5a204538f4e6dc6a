#pragma once

#include "topics/formulas.h"

namespace drills {

// The text edition typesets nothing: its formulas are characters in a row, and what is stacked takes several lines.

std::string squared(const auto&... base) {
    return join(base..., u8"²");
}

/// x² + bx + c
inline std::string monic_trinomial(char x, int b, int c) {
    return join(squared(x), signed_term(b, x), signed_term(c));
}

/// a + bi
inline std::string complex_number(const piece& a, int b) {
    return join(a, signed_term(b, 'i'));
}

/// a ± bi
inline std::string conjugate_pair(const piece& a, const piece& b) {
    return join(a, u8" ± ", b, 'i');
}

/// Blanks before a short number keep what follows it in place, under an overbar or above a fraction bar.
inline std::string right_aligned(std::size_t width, int number) {
    const std::string digits = join(number);
    return digits.size() < width ? std::string(width - digits.size(), ' ') + digits : digits;
}

}  // namespace drills
