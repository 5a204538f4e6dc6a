#pragma once

#include "framework/edition.h"
#include "platform/cell_screen.h"

namespace drills {

// Where the text edition's windows stand on the screen, and its boxes in their windows. `i` is the problem, 0 to 2.

constexpr int status_row = 24;
constexpr cell_rect main_window_area{0, 0, 23, 79};
constexpr cell_rect verdict_area{0, 0, 24, 79};
constexpr cell_rect solution_window_area{8, 3, 21, 76};
constexpr int correct_answer_column = 56;

constexpr cell_rect problem_box_area(int box_right, int i) {
    return {answer_row(i) - 2, 1, answer_row(i) + 2, box_right};
}

constexpr cell_rect solution_box_area(int box_right) {
    return {1, 2, 5, box_right};
}

constexpr int answer_column(int box_right) {
    return box_right + 2;
}

constexpr cell_rect choice_window_area(int i) {
    const int top = i == 0 ? 5 : 5 * i + 4;
    return {top, 48, top + 7, 73};
}

constexpr cell_rect message_area(message_kind kind) {
    switch (kind) {
        case message_kind::frankly:
            return {7, 8, 17, 71};
        case message_kind::disk_prompt:
            return {8, 13, 14, 67};
        default:
            return {21, 1, 24, 78};
    }
}

}  // namespace drills
