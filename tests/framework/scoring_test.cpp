/*
 * Checks the rules that rate a set and decide a level. The tries at a set give a result from 0,
 * the best, to 7; `judge_set` weighs it against the count of the sets before, and `count_after`
 * then adds it.
 */
#include "framework/scoring.h"

#include <gtest/gtest.h>

#include <vector>

namespace drills {
namespace {

TEST(scoring, a_set_result_counts_the_first_try_before_the_retry) {
    const int cases[][3] = {{3, 0, 0}, {2, 0, 1}, {1, 2, 2}, {1, 1, 3}, {0, 3, 4},
                            {0, 2, 5}, {1, 0, 6}, {0, 1, 6}, {0, 0, 7}};
    for (const auto& [first_right, retry_right, result] : cases) {
        EXPECT_EQ(set_result_of(first_right, retry_right), result) << first_right << " + " << retry_right;
    }
}

TEST(scoring, a_level_goes_on_until_its_last_set_decides) {
    struct level_story {
        std::vector<int> results;
        set_outcome last;
        float score = 0;
    };
    using enum set_outcome;
    // A set is worth up to 3 points, and the score is the share reached: {2, 1, 0} brings 2 + 3 +
    // 3 of 9, {1, 3} brings 3 + 1.75 of 6, {5, 5, 0, 0} brings 1.5 + 1.5 + 3 + 3 of 12.
    const level_story stories[] = {
        {{0}, level_passed, 1},
        {{1, 1}, level_passed, 1},
        {{2, 2, 2}, level_goes_on},  // 4 points before the third set are not more than 4
        {{2, 1, 0}, level_passed, 8.0F / 9},
        {{1, 3}, level_passed, 4.75F / 6},
        {{5, 5, 0, 0}, level_passed, 0.75},
        {{2, 2, 2, 2}, too_few_points},  // nor are 6 more than 6
        {{4, 4, 2}, too_few_points},
        {{5, 5, 5}, too_few_points},
        {{1, 6}, too_few_right},
        {{7}, too_few_right},
    };
    for (const level_story& story : stories) {
        SCOPED_TRACE(testing::PrintToString(story.results));
        level_count count;
        for (std::size_t set = 0; set + 1 < story.results.size(); ++set) {
            // Stops the test, since the sets after a decision would belong to another level.
            ASSERT_EQ(judge_set(count, story.results[set]), level_goes_on);
            count = count_after(count, story.results[set]);
        }
        EXPECT_EQ(judge_set(count, story.results.back()), story.last);
        if (story.last == level_passed) {
            EXPECT_FLOAT_EQ(level_score_after(count, story.results.back()), story.score);
        }
    }
}

}  // namespace
}  // namespace drills
