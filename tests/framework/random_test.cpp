/*
 * Pins down the random numbers: how a time becomes a seed, the first fraction after seed 1, and
 * which integers a range yields. The draws start from a fixed seed, so the sets of values are the
 * same in each run.
 */
#include "framework/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace drills {
namespace {

using testing::ElementsAre;

TEST(random_numbers, the_seed_is_the_odd_number_at_the_end_of_the_time) {
    // The last four decimal digits count, and an even number goes up by one: 0000 gives 1, 9998
    // gives 9999. The third time does not fit in 32 bits.
    const std::pair<std::int64_t, int> cases[] = {{1'700'000'000, 1}, {1'700'009'998, 9999}, {5'000'001'235, 1235}};
    for (const auto& [seconds, seed] : cases) {
        random_state random;
        seed_random(random, seconds);
        EXPECT_EQ(random.value, seed);
    }
    random_state first{1};
    EXPECT_EQ(next_random_fraction(first), 0.2384185791015625);
}

TEST(random_numbers, ranges_are_cut_toward_zero) {
    const auto values_of = [](int (*draw)(random_state&, int, int), int lo, int hi) {
        std::set<int> values;
        random_state random{1};
        for (int draws = 0; draws < 2000; ++draws) {
            values.insert(draw(random, lo, hi));
        }
        return values;
    };
    EXPECT_THAT(values_of(random_int, 2, 5), ElementsAre(2, 3, 4, 5));
    // The values fit lo + fraction * (hi - lo + 1) with the decimals cut off: from -2 up to 3 that
    // leaves -1 to 2, and -2 only for a fraction of exactly 0.
    EXPECT_THAT(values_of(random_int, -2, 2), ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(values_of(random_int, -1, -9), ElementsAre(-7, -6, -5, -4, -3, -2, -1));
    EXPECT_THAT(values_of(random_signed_int, 2, 3), ElementsAre(-3, -2, 2, 3));
}

}  // namespace
}  // namespace drills
