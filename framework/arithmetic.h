#pragma once

#include <cstdint>
#include <numeric>

namespace drills {

/// a to the n-th power (n >= 0), in 16 bits.
constexpr int int_power(int a, int n) {
    std::int16_t result = 1;
    for (int factor = 0; factor < n; ++factor) {
        result = static_cast<std::int16_t>(result * a);
    }
    return result;
}

/// Never negative; gcd(x, 0) is |x|.
using std::gcd;

constexpr char sign_char(int n) {
    return n < 0 ? '-' : '+';
}

}  // namespace drills
