#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string_view>

#include "framework/random.h"

namespace drills {

// The rings that a set takes its letters from: the usual one, that of integer exponents, and that of products.
constexpr std::string_view variable_letter_pool = "xyzuvwstr";
constexpr std::string_view exponent_letter_pool = "xyzuvabcd";
constexpr std::string_view product_letter_pool = "xyzuvwsrt";

/// One of a table's entries, each as likely as the others.
inline int draw_entry(random_state& random, std::span<const int> table) {
    return table[static_cast<std::size_t>(random_int(random, 0, static_cast<int>(table.size()) - 1))];
}

/// Several draws of `random_signed_int`, from left to right.
template <std::size_t count>
std::array<int, count> random_signed_ints(random_state& random, int lo, int hi) {
    std::array<int, count> drawn{};
    for (int& number : drawn) {
        number = random_signed_int(random, lo, hi);
    }
    return drawn;
}

constexpr bool have_opposite_signs(int a, int b) {
    return a * b < 0;
}

/// Whether both a + b and a - b can stand in an alternative. With 0, 1 or -1 it would have to take another form.
inline bool combine_either_way(int a, int b) {
    return std::abs(a + b) >= 2 && std::abs(a - b) >= 2;
}

}  // namespace drills
