/*
 * Places the graphics windows in character cells, as left, top, right and bottom, where right and
 * bottom are the first cells outside.
 */
#pragma once

#include "display/graphics/windows.h"
#include "framework/edition.h"

namespace drills {

// Where the graphics edition's windows stand. `i` is the problem, 0 to 2.

/// All but the status line.
constexpr cell_bounds main_window_cells{0, 0, 80, 24};
constexpr cell_bounds verdict_cells{0, 0, 80, 25};
constexpr cell_bounds solution_window_cells{3, 8, 77, 22};

// Boxes are five rows high and six apart: problem 0 takes rows 5 to 9, problem 2 rows 17 to 21.
constexpr cell_bounds problem_box_cells(int box_right, int i) {
    return {3, 6 * i + 5, box_right, 6 * i + 10};
}

constexpr cell_bounds solution_box_cells(int box_right) {
    return {3, 2, box_right, 7};
}

// The window that moves drops three rows per problem; for problem 2 it ends at 22, like the fixed
// one.
constexpr cell_bounds choice_window_cells(choice_window_place place, int i) {
    return place == choice_window_place::fixed ? cell_bounds{51, 5, 78, 22}
                                               : cell_bounds{51, 3 * i + 5, 78, 3 * i + 16};
}

constexpr cell_bounds help_window_cells(int help_left) {
    return {help_left, 4, 78, 20};
}

constexpr cell_bounds message_cells(message_kind kind) {
    switch (kind) {
        case message_kind::frankly:
            return {8, 6, 72, 17};
        case message_kind::disk_prompt:
            return {13, 8, 67, 15};
        // Praise reaches down over the status row.
        default:
            return {2, 21, 78, 25};
    }
}

}  // namespace drills
