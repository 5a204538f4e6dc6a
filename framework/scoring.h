#pragma once

namespace drills {

/// How a set went, from 0 (all right at once) to 7 (none right even at the retry).
int set_result_of(int first_right, int retry_right);

/// A level's count since it was started, or restarted after a failed set.
struct level_count {
    int set_in_level = 1;
    float level_points = 0;
};

enum class set_outcome {
    level_passed,
    level_goes_on,
    too_few_points,  ///< the set fails, although most of its problems were right in the end
    too_few_right,
};

set_outcome judge_set(const level_count& before, int set_result);

/// Both are for sets that did not fail.
level_count count_after(const level_count& before, int set_result);
float level_score_after(const level_count& before, int set_result);

}  // namespace drills
