#pragma once

#include <cstdint>

namespace drills {

/// A multiplicative congruential generator. Once seeded its value is odd, and stays so.
struct random_state {
    std::uint16_t value = 0;
};

/// The seed is an odd number from 1 to 9999.
void seed_random(random_state& random, std::int64_t calendar_seconds);

/// Strictly between 0 and 1.
double next_random_fraction(random_state& random);

/// From `lo` to `hi`, if 0 <= lo <= hi. Negative results are cut toward zero: (-1, -9) gives -1 to -7.
int random_int(random_state& random, int lo, int hi);

/// A sign, drawn first, and a size from `lo` to `hi`.
int random_signed_int(random_state& random, int lo, int hi);

}  // namespace drills
