#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "display/graphics/graphics_form.h"
#include "display/markup.h"
#include "framework/per_level.h"
#include "platform/cell_screen.h"

namespace drills {

/// Plain text at a content cell of a window.
struct screen_line {
    int column = 0;
    int row = 0;
    std::string text;
};

using screen_lines = std::vector<screen_line>;

/// Lines on a page of the solution window, in both editions, and of the graphics edition's help window.
constexpr int solution_page_lines = 12;
constexpr int help_screen_lines = 14;

/// Where a problem stands in its box.
struct text_place {
    int column = 0;
    int row = 1;
    line_kind line_type = line_kind::formula;
};

/// Where the alternatives stand in the choice window.
struct choice_place {
    int column = 5;
    int first_row = 1;
    int spacing = 2;
    line_kind line_type = line_kind::formula;
};

/// Far enough apart to be fractions of radicals.
constexpr choice_place fraction_choices(int column) {
    return {.column = column, .first_row = 2, .spacing = 4, .line_type = line_kind::fraction};
}

enum class choice_window_place {
    beside_problem,  ///< lower for each problem
    fixed,           ///< one tall window for all three, with room for fractions
};

/// What a retry erases of the first answer: from the problem's box to column `right`, down to the mark.
struct erased_strip {
    int rows_above_answer = 1;
    int right = 51;
};

/// Takes in a numerator.
constexpr erased_strip fraction_strip{.rows_above_answer = 2, .right = 50};

struct graphics_layout {
    graphics_form form;
    per_level<text_place> text_position;
    per_level<choice_place> choice_position;
    choice_window_place choice_window = choice_window_place::beside_problem;
    erased_strip retry_strip;
    int correct_answer_column = 56;
    int help_left = 29;
    /// The problem's column on the solution screen, if it is not that of `text_position`.
    std::optional<per_level<int>> solution_text_column;
    /// Whether the solution window takes the paging keys.
    bool paged_solution = false;
};

/// The text edition's screen around a worked solution.
struct solution_screen_layout {
    /// The problem's column.
    per_level<int> text_column;
    int box_right = 32;
    bool padded_caption = false;
    int introduction_column = 35;
    /// Whether the status line names the solution's keys again after help.
    bool restores_status = false;
    bool clears_screen = false;
};

struct help_window_layout {
    cell_rect help_window{5, 36, 21, 77};
    /// Whether Home and End work, and are named in the status line.
    bool home_and_end = false;

    constexpr int help_page_rows() const { return help_window.bottom - help_window.top - 1; }
    constexpr int help_page_columns() const { return help_window.right - help_window.left - 1; }
};

struct text_layout {
    /// The problem's column in the main window.
    per_level<int> text_position;
    /// The alternatives' column in the choice window.
    per_level<int> choice_position;
    /// The last column that a retry erases.
    int retry_right = 54;
    solution_screen_layout solution;
    help_window_layout help;
};

/// A topic's place in the textbook.
struct section_number {
    int chapter = 0;
    int section = 0;
};

/// What differs between the programs' screens. Every default is the usual value.
struct topic_layout {
    std::string title;
    section_number topic_number;
    per_level<screen_lines> instruction;
    /// The right edge of the problem boxes; answers and marks stand beside it.
    int box_right = 0;
    /// The row of the verdict's last line.
    int closing_row = 19;
    std::variant<graphics_layout, text_layout> screens;
};

}  // namespace drills
