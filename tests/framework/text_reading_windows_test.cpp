// The text edition's solution and help windows: their keys, and where the three programs differ.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/text/geometry.h"
#include "tests/support/sitting.h"

namespace drills {
namespace {

using testing::StartsWith;

// Compared whole with the status line before help is opened, and used as a prefix after help is
// closed, so the spacing and brackets count.
constexpr const char* solution_keys =
    "[PgUp],[PgDn],↑,↓ - move text,[Esc] - return to the problem session,[F1] - help.";

// Leaves the sitting with the solution window open, as the tests below expect after F10. The set
// has to be played first.
void open_solution(sitting& student) {
    student.play_set("rwr");
    student.press({key_f10});
}

/// The screen row that shows a text, or -1.
int row_with(const sitting& student, const std::string& text) {
    // Rows are searched from the top and the first hit wins, so a text that shows twice is
    // reported at its upper place.
    for (int row = 0; row < cell_screen::rows; ++row) {
        if (student.row(row).find(text) != std::string::npos) {
            return row;
        }
    }
    return -1;
}

/// After `key`, the line `line` of the text, which says `text`, shows in a view that starts at the line `top`.
struct view_move {
    // One step for `expect_moves`: steps run in order on the same window, so each `top` follows
    // from the one before it.
    int key;
    int top;
    // Counted from zero like `top`, so `line - top` is the row inside the view.
    int line;
    std::string text;
    // How often the console must ring for this key alone. Zero demands silence, so a key that is
    // refused has to say 1.
    int bells = 0;
};

// `first_screen_row` is the screen row of the view's first line. For a view from row 9, {key_down,
// 1, 3, "Step 2."} expects "Step 2." on row 9 + 3 - 1 = 11.
void expect_moves(sitting& student, int first_screen_row, const std::vector<view_move>& moves) {
    for (int step = 1; const view_move& move : moves) {
        SCOPED_TRACE("step " + std::to_string(step++));
        // Cleared before each key, so that a ring is counted only for the step that caused it.
        student.console.bells = 0;
        student.press({move.key});
        EXPECT_EQ(row_with(student, move.text), first_screen_row + move.line - move.top) << student.screen();
        EXPECT_EQ(student.console.bells, move.bells);
    }
}

TEST(text_solution_window, moves_by_rows_and_pages_and_stops_silently_at_both_ends) {
    sitting ann("quadratic_inequalities");
    open_solution(ann);
    expect_moves(ann, 9,
                 {
                     {key_up, 0, 3, "Step 2."},
                     {key_down, 1, 3, "Step 2."},
                     {key_page_down, 13, 18, "Step 4."},
                     {key_up, 12, 18, "Step 4."},
                     {key_enter, 24, 35, "end..."},
                     {key_enter, 24, 35, "end..."},
                     {key_down, 24, 35, "end..."},
                     {key_page_up, 12, 18, "Step 4."},
                     {key_f10, 12, 18, "Step 4.", 1},
                     {key_down, 13, 18, "Step 4."},
                     {key_home, 0, 3, "Step 2."},
                     {key_end, 24, 35, "end..."},
                 });
}

TEST(text_solution_window, keeps_a_single_page_in_place) {
    sitting ann("complex_quadratics", {.level = 3});
    open_solution(ann);
    expect_moves(ann, 9, {{key_down, 0, 11, "end..."}, {key_enter, 0, 11, "end..."}, {key_end, 0, 11, "end..."}});
}

TEST(text_help_window, takes_home_and_end_where_it_is_tall_and_always_opens_at_its_first_page) {
    sitting ann("quadratic_inequalities", {.level = 3});
    // This help view starts at row 3 and pages by 18 lines: from 0 to 18, and at the end 54 + 17 =
    // 71. Unlike in the solution window, Enter does not page here. It rings, as does F1 when help
    // is already open.
    expect_moves(ann, 3,
                 {
                     {key_f1, 0, 17, "more..."},
                     {key_page_down, 18, 19, "For example:"},
                     {key_enter, 18, 19, "For example:", 1},
                     {key_f1, 18, 19, "For example:", 1},
                     {key_end, 54, 71, "end..."},
                     {key_home, 0, 1, "Step 1. Write"},
                     {key_down, 1, 1, "Step 1. Write"},
                 });
    EXPECT_THAT(ann.status_line(),
                StartsWith(" Use PgUp, PgDn, Home, End, ↑, ↓ to move the text. Press Esc to exit Help."));
    ann.press({key_escape});
    expect_moves(ann, 3, {{key_f1, 0, 1, "Step 1. Write"}});
}

TEST(text_help_window, refuses_home_and_end_elsewhere) {
    for (const char* program : {"complex_numbers", "complex_quadratics"}) {
        sitting ann(program);
        expect_moves(ann, 6,
                     {
                         {key_f1, 0, 14, "more..."},
                         {key_end, 0, 14, "more...", 1},
                         {key_page_down, 15, 29, "end..."},
                         {key_home, 15, 29, "end...", 1},
                         {key_up, 14, 14, "more..."},
                     });
    }
}

TEST(text_solution_window, is_as_it_was_after_help_but_for_some_programs_status_line) {
    const char* help_keys = " Use [PgUp],[PgDn], ↑, and ↓ to move the text. Press [Esc] to exit Help.";
    // Pairs each program with the status line it shows once help is closed: two keep the line of
    // the help window, the third gets that of the solution back.
    for (const auto& [program, status] : {std::pair{"complex_numbers", help_keys},
                                          {"complex_quadratics", help_keys},
                                          {"quadratic_inequalities", solution_keys}}) {
        SCOPED_TRACE(program);
        sitting ann(program, {.level = 3});
        open_solution(ann);
        // Moves off the first line where the solution is long enough, so that a window redrawn
        // from its start would differ from the saved screen.
        ann.press({key_down, key_down});
        EXPECT_EQ(ann.status_line(), solution_keys);
        // A copy, since the console's own cells change while help is open.
        const cell_screen before = ann.console.cells;

        ann.press({key_f1, key_page_down, key_escape});
        // Stops short of the status row, which may differ and is checked separately below.
        for (int row = 0; row < status_row; ++row) {
            EXPECT_EQ(ann.row(row), row_text(before, row));
        }
        EXPECT_THAT(ann.status_line(), StartsWith(status));
    }
}

TEST(text_solution_screen, shows_the_problem_in_each_programs_own_box) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> screens{
        {"complex_quadratics",
         {
             "│  ┌──────────Problem 2──────────┐ ",
             "│  │                             │  This is one of your problems. ",
             "│  │         9x² = -225          │  You can see the solution in ",
         }},
        {"quadratic_inequalities",
         {
             "│  ┌─────── Problem 2 ───────┐ ",
             "│  │                         │    This is one of your problems. ",
             "│  │        u² ≤ 625         │    You can see the solution in ",
         }},
    };
    for (const auto& [program, picture] : screens) {
        sitting ann(program, {.seed = 1});
        open_solution(ann);
        // The expected strings are successive screen rows from row 2 on. Only their beginnings are
        // compared, up to where the text beside the box starts to differ.
        for (int row = 2; const std::string& expected : picture) {
            EXPECT_THAT(ann.row(row++), StartsWith(expected));
        }
    }
}

TEST(text_help_window, shows_rule_boxes_in_reverse_on_every_display_and_labels_like_the_frames) {
    for (const bool in_colour : {true, false}) {
        sitting ann("complex_quadratics", {.in_colour = in_colour});
        ann.press({key_f1});
        // The rule box has the same attribute with and without colour, whereas the label checked
        // below changes from 0x70 to 0x0F.
        EXPECT_EQ(ann.console.cells.at(row_with(ann, "if x² = -a"), 40).attribute, 0x70);
        ann.press({key_page_down});
        EXPECT_EQ(ann.console.cells.at(row_with(ann, "dividing by -3"), 60).attribute, in_colour ? 0x70 : 0x0F);
    }
}

}  // namespace
}  // namespace drills
