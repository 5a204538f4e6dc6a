/*
 * Holds one value for each level, picked by level number.
 */
#pragma once

namespace drills {

constexpr int first_level = 1;
constexpr int last_level = 3;

template <typename value>
struct per_level {
    value level_1;
    value level_2;
    value level_3;

    // Not range-checked: a number other than 1 or 2 gives `level_3`.
    constexpr const value& operator[](int level) const { return level == 1 ? level_1 : level == 2 ? level_2 : level_3; }
};

template <typename value>
constexpr per_level<value> every_level(const value& same) {
    return {same, same, same};
}

}  // namespace drills
