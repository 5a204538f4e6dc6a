/*
 * Steps a 16-bit generator and scales its value to fractions, ranges and signed numbers.
 */
#include "framework/random.h"

namespace drills {
namespace {

constexpr unsigned random_multiplier = 15625;
constexpr double random_scale = 65536.0;

}  // namespace

void seed_random(random_state& random, std::int64_t calendar_seconds) {
    // `%` binds before `|`, so 1234 becomes 1235.
    random.value = static_cast<std::uint16_t>(calendar_seconds % 10000 | 1);
}

double next_random_fraction(random_state& random) {
    // The cast keeps the product modulo 65536.
    random.value = static_cast<std::uint16_t>(random.value * random_multiplier);
    return random.value / random_scale;
}

int random_int(random_state& random, int lo, int hi) {
    // For 0 to 3, a value of 49153 gives about 3.00006, cut to 3.
    return static_cast<int>(next_random_fraction(random) * (hi - lo + 1) + lo);
}

int random_signed_int(random_state& random, int lo, int hi) {
    const bool positive = random_int(random, 0, 1) == 1;
    const int size = random_int(random, lo, hi);
    return positive ? size : -size;
}

}  // namespace drills
