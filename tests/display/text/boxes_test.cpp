/*
 * Checks lines, boxes and the selection bar of the text windows by comparing characters and
 * attributes on the screen. Rectangles here give the row first: top, left, bottom, right.
 */
#include "display/text/boxes.h"

#include <climits>

#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using tw_boxes = text_fixture;

// A box one row high or one column wide becomes a line. An attribute of -1 leaves the choice to
// the current one, here 07, and the cursor ends just after the last cell drawn.
TEST_F(tw_boxes, lines_and_boxes_go_to_the_screen_while_no_window_is_open) {
    tw_draw_box(tw, {0, 0, 0, 2}, tw_style_double, -1);
    tw_draw_box(tw, {0, 4, 2, 4}, tw_style_single, 0x4F);
    tw_draw_box(tw, {0, 6, 2, 9}, tw_style_mixed, -1);
    EXPECT_EQ(screen({0, 0, 3, 10}), picture({"═══.│.╒══╕.",  //
                                              "....│.│..│.",  //
                                              "....│.╘══╛.",  //
                                              "..........."}));
    EXPECT_EQ(attributes({0, 2, 0, 4}), picture({"07 07 4F "}));
    EXPECT_EQ(hardware_cursor(), position(2, 10));
}

// Coordinates count from inside the border, so the box's column 1 shows at screen column 2. The
// box is drawn before the window is shown and appears with it.
TEST_F(tw_boxes, a_titled_box_lies_in_the_buffer_and_is_filled) {
    const int w = open({0, 0, 4, 10}, tw_flag_border);
    draw_titled_box(tw, {0, 1, 2, 7}, tw_style_single, 0x4F, 0x60, "ab");
    tw_show_window(tw, w);
    EXPECT_EQ(screen({0, 0, 4, 10}), picture({"╔═════════╗",  //
                                              "║ ┌─ab──┐ ║",  //
                                              "║ │     │ ║",  //
                                              "║ └─────┘ ║",  //
                                              "╚═════════╝"}));
    EXPECT_EQ(attributes({1, 1, 2, 4}), picture({"1E 4F 4F 4F ", "1E 4F 60 60 "}));
}

TEST_F(tw_boxes, a_box_of_any_size_stays_in_its_window) {
    const int w = open({1, 1, 3, 5}, tw_flag_visible);
    // The width of such a box does not fit in an int, so the corners must be limited before any
    // size is worked out.
    draw_titled_box(tw, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 7, -1, -1, "title");
    tw_close_window(tw, w);
    EXPECT_TRUE(only_background());
}

TEST_F(tw_boxes, the_selection_bar_changes_one_row_of_attributes_and_no_character) {
    const cell_rect inside = {1, 0, 2, 4};
    const int w = tw_open_window(tw, {0, 0, 3, 4}, "", framed, 0, 0, 3, ' ');
    tw_print_at(tw, 0, 0, "abcdef");
    highlight_line(tw, 0);
    EXPECT_EQ(attributes(inside), picture({"1F 70 70 70 1F ", "1F 0B 0B 0B 1F "}));
    unhighlight_line(tw, 0);
    highlight_line(tw, 1);
    EXPECT_EQ(attributes(inside), picture({"1F 0B 0B 0B 1F ", "1F 70 70 70 1F "}));

    tw_set_cursor(tw, 1, 1);
    // The count of 1000 stops at the window's end: from the cursor at (1, 1) only two cells
    // change, and the cursor stays.
    tw_set_cell_attributes(tw, w, 0x0F, 1000);
    EXPECT_EQ(attributes(inside), picture({"1F 0B 0B 0B 1F ", "1F 70 0F 0F 1F "}));
    EXPECT_EQ(screen(inside), picture({"│abc│", "│def│"}));
    EXPECT_EQ(cursor(w), position(1, 1));
}

}  // namespace
}  // namespace drills
