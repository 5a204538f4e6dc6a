#include "framework/scoring.h"

#include <array>
#include <cstddef>

namespace drills {
namespace {

/// A row for each set result that can still count, a column for each set of a level. What is compared with a limit is
/// the points gathered before the set. The last columns agree, so the fourth set always decides.
using limit_table = std::array<std::array<float, 4>, 6>;

constexpr limit_table continue_limits{{
    {-4, -1, 2, 5},
    {-4, -1, 2, 5},
    {-3, 0, 3, 6},
    {-2.75, 0.25, 3.25, 6.25},
    {-2.5, 0.5, 3.5, 6.5},
    {-2.5, 0.5, 3.5, 6.5},
}};

constexpr limit_table pass_limits{{
    {-1, 1, 3, 5},
    {0, 2, 4, 5},
    {0, 2, 4, 6},
    {0.5, 2.5, 4.5, 6.25},
    {0.5, 2.5, 4.5, 6.5},
    {1, 3, 5, 6.5},
}};

constexpr int first_failing_result = 6;
constexpr double most_points_a_set = 3;

float limit(const limit_table& table, int set_result, int set_in_level) {
    return table.at(static_cast<std::size_t>(set_result)).at(static_cast<std::size_t>(set_in_level - 1));
}

float set_points(int set_result) {
    return -limit(continue_limits, set_result, 1) - 1;
}

}  // namespace

int set_result_of(int first_right, int retry_right) {
    if (first_right >= 2) {
        return 3 - first_right;
    }
    if (first_right == 1) {
        return retry_right == 0 ? first_failing_result : 4 - retry_right;
    }
    return 7 - retry_right;
}

set_outcome judge_set(const level_count& before, int set_result) {
    if (set_result >= first_failing_result) {
        return set_outcome::too_few_right;
    }
    if (before.level_points > limit(pass_limits, set_result, before.set_in_level)) {
        return set_outcome::level_passed;
    }
    if (before.level_points > limit(continue_limits, set_result, before.set_in_level)) {
        return set_outcome::level_goes_on;
    }
    return set_outcome::too_few_points;
}

level_count count_after(const level_count& before, int set_result) {
    return {before.set_in_level + 1, before.level_points + set_points(set_result)};
}

float level_score_after(const level_count& before, int set_result) {
    const double points = count_after(before, set_result).level_points;
    return static_cast<float>(points / (most_points_a_set * before.set_in_level));
}

}  // namespace drills
