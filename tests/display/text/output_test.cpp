/*
 * Checks what becomes of characters written to a window: where they land in its buffer, how they
 * wrap, scroll, push other text along or act as control keys, and which of them show on the
 * screen. Most tests go through expect_writings, which opens a window for each case and compares
 * its picture and cursor position. In the expected pictures '_' is a cell that nobody has written
 * to and ' ' is one that was written or cleared. The remaining tests cover the view, the hardware
 * cursor and output that bypasses the windows.
 */
#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

constexpr int keys = tw_flag_control_keys;
constexpr int scroll = tw_flag_scroll;
constexpr int insert = tw_flag_insert;
constexpr int word_wrap = tw_flag_word_wrap;

class tw_output : public text_fixture {
public:
    struct writing {
        int flags;
        std::string_view text;
        picture result;
        position cursor;
    };

    /// Writes each text from `start` on into a new window of its result's size, which holds `present` already.
    void expect_writings(std::initializer_list<writing> cases, std::string_view present = "", position start = {}) {
        for (const writing& one : cases) {
            SCOPED_TRACE(testing::PrintToString(one.text) + " with flags " + std::to_string(one.flags));
            // The area starts at row 1, column 1, so its last row and column equal the result's
            // size. Row 0 and column 0 stay background, which shows a character painted too far up
            // or to the left.
            const cell_rect area = {1, 1, static_cast<int>(one.result.rows.size()),
                                    static_cast<int>(one.result.rows[0].size())};
            const int w = open(area, tw_flag_visible, '_');
            tw_print_at(tw, 0, 0, present);
            // Set after the present text has been written, so that this text is laid out plainly
            // and the flags act on the tested text alone.
            window(w).flags |= one.flags;
            tw_print_at(tw, start.first, start.second, one.text);
            EXPECT_EQ(screen(area), one.result);
            EXPECT_EQ(cursor(w), one.cursor);
            tw_close_window(tw, w);
            EXPECT_TRUE(only_background());
        }
    }
};

// Ten letters meet a buffer of eight cells: without scrolling "ij" overwrites "ab" at the top,
// with it the first row is pushed out. In the last case the scroll comes as soon as the last cell
// is filled, before any ninth letter.
TEST_F(tw_output, text_wraps_at_the_end_of_a_row_and_of_the_buffer) {
    expect_writings({
        {0, "abcdef", {"abcd", "ef__"}, {1, 2}},
        {0, "abcdefghij", {"ijcd", "efgh"}, {0, 2}},
        {scroll, "abcdefghij", {"efgh", "ij__"}, {1, 2}},
        {scroll | tw_flag_margins, "abcdefgh", {"efgh", "____"}, {1, 0}},
    });
}

// Return goes to the start of the next row, a line feed goes down in the same column, backspace
// steps back without erasing, and tab goes to the next multiple of 8. In the first case 'c' leaves
// the cursor in column 1, so 'd' lands in column 1 of row 2.
TEST_F(tw_output, control_keys_move_the_cursor) {
    expect_writings({
        {keys, "ab\rc\nd", {"ab__", "c___", "_d__"}, {2, 2}},
        {keys, "ab\rc\rd", {"db__", "c___"}, {0, 1}},
        {keys | scroll, "ab\rc\rd\ne", {"d___", "_e__"}, {1, 2}},
        {keys, "abc\b\bx", {"axc_"}, {0, 2}},
        {keys, "a\tb\tc", {"a_______b_______c_"}, {0, 17}},
    });
    // Return now goes back to the start of its own row, where the inserted 'c' pushes "ab" to the
    // right.
    tw.tw_cr_is_newline = false;
    expect_writings({{keys | insert, "ab\rc", {"cab_", "____"}, {0, 1}}});

    open({0, 0, 0, 3}, tw_flag_visible);
    tw_print_at(tw, 0, 0, "a\r\b");
    EXPECT_EQ(screen({0, 0, 0, 3}), picture({"a♪◘ "})) << "without the flag they are pictures";
}

// Backspace and tab may carry the cursor past the row's edge. In the third case return and tab
// lead to row 1, column 8 of a 5-column buffer; that is column 3 of the row after, which wraps to
// row 0. With margins, backspace stops at column 0 instead.
TEST_F(tw_output, a_cursor_that_left_the_buffer_is_wrapped_before_the_next_character) {
    expect_writings({
        {keys, "\bx", {"____", "___x"}, {0, 0}},
        {keys, "\b\b\bx", {"____", "_x__"}, {1, 2}},
        {keys, "\r\tx", {"___x_", "_____"}, {0, 4}},
        {keys | tw_flag_margins, "\r\bx", {"____", "x___"}, {1, 1}},
    });
}

TEST_F(tw_output, arrow_keys_go_round_the_buffer_and_tab_round_its_stops) {
    // The buffer has 3 rows and 160 columns, wider than the window, so the steps go round the
    // buffer's edges and not the window's. Tab from column 159 goes to column 8 of the same row,
    // not to column 0.
    const int w = open({0, 0, 2, 9}, tw_flag_visible | tw_flag_cursor | keys, ' ', 0, 160);
    const std::pair<int, position> steps[] = {{key_up, {2, 0}},   {key_left, {1, 159}}, {key_tab, {1, 8}},
                                              {key_down, {2, 8}}, {key_down, {0, 8}},   {key_right, {0, 9}},
                                              {key_tab, {0, 16}}};
    for (const auto& [key, expected] : steps) {
        tw_put_char_attr(tw, key, 0x07);
        EXPECT_EQ(cursor(w), expected) << key;
    }
}

// Text pushed past the end of the buffer is lost: two inserted letters cost the last two, "kl".
// Return moves the rest of its row to a new row and the rows below down by one. On the last row
// that rest is lost unless the window scrolls, in which case the top row goes instead.
TEST_F(tw_output, insert_pushes_the_text_on_and_return_splits_a_row) {
    expect_writings(
        {
            {insert, "XY", {"aXYb", "cdef", "ghij"}, {0, 3}},
            {insert | keys, "\r", {"a___", "bcd_", "efgh", "ijkl"}, {1, 0}},
            {insert | keys, "\r", {"a___", "bcd_", "efgh"}, {1, 0}},
        },
        "abcdefghijkl", {0, 1});
    expect_writings(
        {
            {insert | keys, "\r", {"abcd", "ef__"}, {0, 0}},
            {insert | keys | scroll, "\r", {"ef__", "gh__"}, {1, 0}},
        },
        "abcdefgh", {1, 2});
    expect_writings({{insert | keys | scroll, "\r", {"bcd_"}, {0, 0}}}, "abcd", {0, 1});
}

// When the row fills up, the letters since the last blank move to the next row and blanks take
// their place. A word as long as the row has no blank before it and is simply broken. The moved
// word is inserted, not written over, so in the final case "5678" becomes "bc56".
TEST_F(tw_output, word_wrap_takes_the_unfinished_word_along) {
    expect_writings({
        {word_wrap, "abc defgh", {"abc     ", "defgh___"}, {1, 5}},
        {word_wrap, "abcdefghi", {"abcdefgh", "i_______"}, {1, 1}},
        {word_wrap, "abc def g", {"abc def ", "g_______"}, {1, 1}},
        {word_wrap | scroll, "ab cde fgh", {"cde  ", "fgh__"}, {1, 3}},
        {word_wrap | scroll, "abc defgh", {"defgh___"}, {0, 5}},
        {word_wrap, "abc defg", {"defgabc "}, {0, 4}},
    });
    expect_writings({{word_wrap, "a bc", {"a   ", "bc56"}, {1, 2}}}, "12345678");
}

// The soft line feed first leaves a blank, and the next character decides whether it was a real
// one. Before 'b' the blank stands, and \xE2, which is 'b' with its high bit set, shows as a plain
// 'b'. Before a blank or return the cursor goes down after all.
TEST_F(tw_output, a_soft_line_feed_is_a_blank_unless_a_blank_or_a_control_key_follows) {
    tw.tw_soft_newline_mode = true;
    expect_writings({
        {keys, "a\n\xE2", {"a b_", "____"}, {0, 3}},
        {keys, "a\n b", {"a __", " b__"}, {1, 2}},
        {keys, "a\n\n b", {"a __", "____", "  b_"}, {2, 3}},
        {keys | scroll, "a\n\r", {"____", "____"}, {1, 0}},
    });
}

TEST_F(tw_output, a_character_shows_only_where_its_window_can_be_seen) {
    const cell_rect row = {0, 0, 0, 6};
    const int below = open({0, 0, 0, 5}, 0, '_');
    tw_print_at(tw, 0, 0, "a");
    EXPECT_TRUE(only_background());
    tw_show_window(tw, below);
    const int above = open({0, 2, 0, 3}, tw_flag_visible, '#');
    tw_window_print_at(tw, below, 0, 1, "bcde");
    EXPECT_EQ(screen(row), picture({"ab##e_."}));

    // With the test off, the character is painted without asking who lies above, so 'C' shows on
    // top of the covering window.
    tw.tw_overlap_test = false;
    tw_window_print_at(tw, below, 0, 2, "C");
    EXPECT_EQ(screen(row), picture({"abC#e_."}));
    tw.tw_overlap_test = true;
    tw_hide_window(tw, above);
    tw_window_print_at(tw, below, 0, 2, "X");
    EXPECT_EQ(screen(row), picture({"abXde_."}));
    EXPECT_EQ(console.frames_shown, 0);
}

TEST_F(tw_output, a_cell_outside_the_view_is_not_painted_beside_the_window) {
    const int w = open({0, 0, 2, 4}, tw_flag_border | tw_border_single, ' ', 9, 0);
    tw_set_cursor(tw, 2, 0);  // the view of a hidden window stays behind
    open({9, 9, 9, 9}, 0);    // and another is current when it is shown
    tw_show_window(tw, w);
    ASSERT_EQ(view(w), position(0, 0));
    // The cursor is in buffer row 2 but the window shows a single row. With the old view 'x' would
    // land on screen row 3, below the border, so the view has to move first.
    tw_window_put_char(tw, w, 'x', 0x07);
    EXPECT_EQ(screen({0, 0, 3, 4}), picture({"┌───┐", "│x  │", "└───┘", "....."}));
}

TEST_F(tw_output, the_hardware_cursor_follows_the_current_window) {
    const int plain = open({0, 0, 4, 9}, framed);
    // Row 25 and column 81 lie off the 25 x 80 screen; that is where the cursor is parked while it
    // must not be seen.
    EXPECT_EQ(hardware_cursor(), position(25, 81));
    const int w = open({10, 20, 13, 29}, framed | tw_flag_cursor, ' ', 9, 0);
    // Two rows are in view, and row 5 is the lower one: the screen row is 10 + 1 + 1 = 12. After
    // "abc" the column is 20 + 1 + 5 = 26.
    tw_print_at(tw, 5, 2, "ab");
    tw_print_at_cursor(tw, "c");
    tw_window_print_at(tw, plain, 1, 1, "elsewhere");
    EXPECT_EQ(screen({12, 20, 12, 29}), picture({"│  abc   │"}));
    EXPECT_EQ(hardware_cursor(), position(12, 26));
    EXPECT_EQ(position(tw.tw_cursor_row, tw.tw_cursor_col), position(5, 5));
    tw_hide_window(tw, w);
    EXPECT_EQ(hardware_cursor(), position(25, 81));
}

TEST_F(tw_output, direct_output_goes_past_the_windows_and_vanishes_with_them) {
    const int w = open({24, 76, 24, 77}, tw_flag_visible, '#');
    const tw_window before = window(w);
    tw.tw_direct_screen_mode = true;
    tw_set_cursor(tw, 24, 75);
    tw_clear_to_line_end(tw);
    tw_print_at(tw, 24, 77, "abc");
    EXPECT_EQ(screen({24, 74, 24, 79}), picture({".  abc"}));
    EXPECT_EQ(attributes({24, 76, 24, 77}), picture({"07 07 "}));
    EXPECT_TRUE(window(w) == before);

    tw_set_cursor_visible(tw, 0);
    EXPECT_EQ(hardware_cursor(), position(25, 81));
    // The 'c' filled the last cell of the screen, so the cursor has gone round to the top left
    // corner.
    tw_set_cursor_visible(tw, 1);
    EXPECT_EQ(hardware_cursor(), position(0, 0));
    // Closing repaints the window's own two cells, 76 and 77, from the background; the direct text
    // on either side of them stays.
    tw_close_window(tw, w);
    EXPECT_EQ(screen({24, 74, 24, 79}), picture({". ..bc"}));
}

// Left and right run on through the rows, so left of the first cell is the last cell of the
// screen. Up and down keep the column. A number that is no direction gives -1.
TEST_F(tw_output, the_screen_cursor_steps_round_the_edges) {
    const std::pair<int, position> steps[] = {
        {tw_left, {24, 79}}, {tw_down, {0, 79}}, {tw_right, {1, 0}}, {tw_up, {0, 0}}, {tw_up, {24, 0}}};
    for (const auto& [direction, expected] : steps) {
        EXPECT_EQ(tw_step_screen_cursor(tw, direction), 0);
        EXPECT_EQ(hardware_cursor(), expected);
    }
    EXPECT_EQ(tw_step_screen_cursor(tw, 5), -1);
}

TEST_F(tw_output, clearing_uses_the_fill_character_and_stays_in_the_buffer) {
    const cell_rect area = {0, 0, 2, 4};
    const int w = open({0, 0, 2, 3}, tw_flag_visible, '_', 5, 0);
    tw_print_at_attr(tw, 0, 0, "abcdefghijkl", 0x4F);
    tw_set_cursor(tw, 0, 3);
    tw_clear_to_line_end(tw);
    // Rectangles are cut to the buffer: this one clears "kl" and the rows below, the next clears
    // "a" and "e". The third has its right edge before its left one and changes nothing.
    tw_clear_rect_attr(tw, {2, 2, 99, 99}, 0x60);
    tw_clear_rect(tw, {-5, -5, 1, 0});
    tw_fill_window_rect(tw, w, {1, 2, 1, 1}, 0x60);
    EXPECT_EQ(screen(area), picture({"_bc_.", "_fgh.", "ij__."}));
    EXPECT_EQ(attributes(area), picture({"1E 4F 4F 1E 07 ", "1E 4F 4F 4F 07 ", "4F 4F 60 60 07 "}));

    // Writing to row 4 moves the view down, so that the check below can show that clearing brings
    // it back to the top.
    tw_print_at(tw, 4, 0, "z");
    tw_clear_screen(tw);
    EXPECT_EQ(screen(area), picture({"____.", "____.", "____."}));
    EXPECT_EQ(view(w), position(0, 0));
    EXPECT_EQ(cursor(w), position(0, 0));
}

}  // namespace
}  // namespace drills
