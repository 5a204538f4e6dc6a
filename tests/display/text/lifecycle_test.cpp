/*
 * Follows windows through their life: being opened or refused, stacked, hidden, moved, closed and
 * shut down with the whole system. The tests compare return codes, window records and the picture
 * in video memory, because an operation that reports failure must also leave records and screen as
 * they were. Handles are slot numbers, so the order of opening and closing within a test decides
 * which number comes next. Closing a window gives back the background captured at the start, which
 * the last test leaves blank instead.
 */
#include "display/text/boxes.h"
#include "display/text/video.h"
#include "display/text/view.h"
#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using tw_lifecycle = text_fixture;

TEST_F(tw_lifecycle, a_window_needs_an_interior_on_the_screen_a_scheme_and_room_for_its_buffer) {
    // The first two are framed but two rows high or two columns wide, so nothing is left inside
    // the border. The others cross one edge of the 25 x 80 screen each.
    const cell_rect refused[] = {{5, 5, 6, 20}, {5, 5, 9, 6},  {-1, 0, 5, 5},
                                 {0, -1, 5, 5}, {0, 0, 25, 5}, {0, 0, 5, 80}};
    for (const cell_rect area : refused) {
        EXPECT_EQ(open(area, framed), -1) << area.bottom << ", " << area.right;
    }
    EXPECT_EQ(open({0, 0, 5, 5}, framed, ' ', 30000, 30000), -1);
    EXPECT_EQ(tw_open_window(tw, {0, 0, 5, 5}, "", framed, 0, 0, 12, ' '), -1);
    EXPECT_EQ(tw.tw_open_count, 0);
    EXPECT_TRUE(only_background());

    // The smallest sizes that pass: three rows with a border, and a single cell without one, here
    // in the last corner of the screen.
    EXPECT_EQ(open({5, 5, 7, 20}, framed), 1);
    EXPECT_EQ(open({24, 79, 24, 79}, tw_flag_visible), 2);
    // The interior is 12 x 72. In each direction the buffer takes the larger of the interior and
    // the size asked for, hence 36 rows but 72 columns, not 70.
    const tw_window& tall = window(open({8, 3, 21, 76}, framed, ' ', 36, 70));
    EXPECT_EQ(position(tall.buffer_rows, tall.buffer_cols), position(36, 72));
}

TEST_F(tw_lifecycle, fifty_slots_are_handed_out_lowest_first_each_with_its_scheme) {
    for (int w = 1; w <= 50; ++w) {
        ASSERT_EQ(tw_open_window_simple(tw, {0, 0, 2, 2}, ""), w);
    }
    EXPECT_EQ(open({0, 0, 2, 2}, 0), -1);
    // Closed in falling order, so that getting 17 next shows that the lowest free slot is taken
    // and not the one freed first.
    tw_close_window(tw, 30);
    tw_close_window(tw, 17);
    EXPECT_EQ(open({0, 0, 2, 2}, 0), 17);

    const auto colours = [](const tw_window& of) {
        return std::vector{of.border_attr,   of.clear_attr,   of.text_attr,
                           of.emphasis_attr, of.reverse_attr, of.title_attr};
    };
    EXPECT_THAT(colours(window(10)), testing::ElementsAre(0x0B, 0x0A, 0x0A, 0x0B, 0x0E, 0x0B));
    EXPECT_THAT(colours(window(13)), testing::ElementsAre(0x1F, 0x0B, 0x0B, 0x0E, 0x1E, 0x71));
    // Loading schemes affects windows opened afterwards; a window that is already open keeps the
    // colours in its own record, as window 13 shows.
    tw_load_mono_schemes(tw);
    EXPECT_THAT(colours(window(open({0, 0, 2, 2}, 0))), testing::ElementsAre(0x0F, 0x07, 0x07, 0x01, 0x70, 0x0F));
    EXPECT_EQ(window(13).title_attr, 0x71);
}

TEST_F(tw_lifecycle, borders_come_in_three_styles_and_titles_keep_off_the_corners) {
    const int bordered = tw_flag_visible | tw_flag_border;
    tw_open_window(tw, {0, 0, 2, 7}, "ab", bordered | tw_border_double, 0, 0, 10, ' ');
    tw_open_window(tw, {0, 8, 2, 14}, "abc", bordered | tw_border_single, 0, 0, 10, ' ');
    // The title has eight letters but the top edge has room for four between the corners, so it is
    // cut to "abcd". The last window has no border and so does not show its title at all.
    tw_open_window(tw, {0, 15, 2, 20}, "abcdefgh", bordered | tw_border_mixed, 0, 0, 10, ' ');
    tw_open_window(tw, {0, 21, 2, 24}, "", bordered | tw_flag_border_style, 0, 0, 10, ' ');
    tw_open_window(tw, {0, 25, 2, 28}, "no", tw_flag_visible, 0, 0, 10, '#');
    EXPECT_EQ(screen({0, 0, 2, 29}), picture({"╔═ab═══╗┌─abc─┐╒abcd╕┌──┐####.",  //
                                              "║      ║│     ││    ││  │####.",  //
                                              "╚══════╝└─────┘╘════╛└──┘####."}));
    EXPECT_EQ(attributes({0, 0, 1, 4}), picture({"70 70 4F 4F 70 ", "70 0F 0F 0F 0F "}));
}

// Hiding keeps a window's place in the stack: when b is shown again it comes back below c, not on
// top. Selecting a window is what raises it. After a is closed, b becomes current even though it
// is hidden.
TEST_F(tw_lifecycle, the_stack_decides_who_covers_whom) {
    const cell_rect row = {0, 0, 0, 7};
    const int a = open({0, 0, 0, 3}, tw_flag_visible, 'a');
    const int b = open({0, 2, 0, 5}, tw_flag_visible, 'b');
    const int c = open({0, 3, 0, 6}, 0, 'c');
    EXPECT_EQ(screen(row), picture({"aabbbb.."}));
    tw_show_window(tw, c);
    EXPECT_EQ(screen(row), picture({"aabcccc."}));
    tw_hide_window(tw, b);
    EXPECT_EQ(screen(row), picture({"aaacccc."}));
    tw_show_window(tw, b);
    EXPECT_EQ(screen(row), picture({"aabcccc."}));
    tw_select_window(tw, a);
    EXPECT_EQ(screen(row), picture({"aaaaccc."}));
    tw_close_window(tw, c);
    EXPECT_EQ(screen(row), picture({"aaaabb.."}));
    EXPECT_EQ(tw.tw_current_window, a);

    tw_hide_window(tw, b);
    tw_close_window(tw, a);
    EXPECT_EQ(tw.tw_current_window, b);
    EXPECT_TRUE(only_background());
}

TEST_F(tw_lifecycle, a_closed_window_may_stay_current_but_nothing_changes_it) {
    open({10, 10, 12, 20}, 0);  // while this one is open, output goes to the current window
    const int w = open({0, 0, 3, 9}, framed | tw_flag_cursor, ' ', 9, 20);
    tw_close_window(tw, w);
    ASSERT_EQ(tw.tw_current_window, w);
    tw_bios_scroll_up(tw, {0, 0, 3, 9}, 0, 0x4F);  // a stray refresh would wipe this out
    // A copy of the whole system, taken after the window is closed and the screen marked, against
    // which the calls below must show no difference.
    const tw_system before = tw;

    tw_clear_screen(tw);
    tw_print_at(tw, 1, 1, "text");
    tw_clear_to_line_end(tw);
    highlight_line(tw, 1);
    draw_titled_box(tw, {0, 0, 2, 5}, tw_style_single, 0x70, 0x60, "t");
    for (const auto operation :
         {tw_show_window, tw_hide_window, tw_select_window, tw_close_window, tw_activate_new_window}) {
        EXPECT_EQ(operation(tw, w), -1);
    }
    EXPECT_EQ(tw_scroll_view(tw, w, tw_down, 1), -1);
    EXPECT_EQ(tw_move_resize_window(tw, w, {1, 1, 4, 4}), -1);

    EXPECT_TRUE(tw.tw_window_table == before.tw_window_table);
    EXPECT_TRUE(tw.video_memory == before.video_memory);
    EXPECT_TRUE(tw.tw_shadow_screen == before.tw_shadow_screen);
    EXPECT_EQ(tw.tw_open_count, 1);
}

TEST_F(tw_lifecycle, a_moved_window_is_no_larger_than_its_buffer) {
    // The interior is 1 x 2 but the buffer 2 x 4, so the largest frame is 4 x 6. Asked for rows 1
    // to 20 and columns 2 to 70, the window ends at row 4 and column 7.
    const int w = open({0, 0, 2, 3}, framed, ' ', 2, 4);
    tw_print_at(tw, 0, 0, "abcdefg");
    EXPECT_EQ(tw_move_resize_window(tw, w, {1, 1, 2, 9}), -2);
    EXPECT_EQ(tw_move_resize_window(tw, w, {1, 2, 20, 70}), 0);
    EXPECT_EQ(screen({0, 0, 5, 8}), picture({".........",  //
                                             "..┌────┐.",  //
                                             "..│abcd│.",  //
                                             "..│efg │.",  //
                                             "..└────┘.",  //
                                             "........."}));
    // One row of text is left in view. The cursor stands behind the 'g' in buffer row 1, so the
    // view shows that row and not "abcd".
    tw_move_resize_window(tw, w, {0, 0, 2, 5});
    EXPECT_EQ(screen({1, 0, 1, 7}), picture({"│efg │.."})) << "the cursor stays in view";
    tw_hide_window(tw, w);
    EXPECT_EQ(tw_move_resize_window(tw, w, {1, 2, 20, 70}), -1);
}

TEST_F(tw_lifecycle, shutdown_closes_the_stacked_windows_and_shows_the_cursor) {
    open({0, 0, 9, 9}, framed);
    // Hidden but still in the stack, so the shutdown has to close this window as well.
    tw_hide_window(tw, open({2, 2, 12, 12}, framed));
    open({4, 4, 14, 14}, framed);
    // With false the windows stay open; the count of 3 includes the hidden one.
    tw_shutdown(tw, false);
    EXPECT_EQ(tw.tw_open_count, 3);
    tw_shutdown(tw, true);
    EXPECT_EQ(tw.tw_open_count, 0);
    EXPECT_TRUE(only_background());
    EXPECT_EQ(hardware_cursor(), position(0, 0));
}

TEST_F(tw_lifecycle, without_capture_the_background_is_blank) {
    tw_system fresh(console);
    fresh.video_memory.cells.fill({'.', 0x4F});
    tw_init(fresh, false);
    EXPECT_TRUE(fresh.video_memory == cell_screen{});
    // Written straight to the screen while no window is open, so the background does not know it.
    // The window opened over it and closed again leaves blanks there.
    tw_print_at(fresh, 1, 1, "gone");
    tw_close_window(fresh, tw_open_window_simple(fresh, {0, 0, 5, 9}, ""));
    EXPECT_TRUE(fresh.video_memory.cells == cell_screen{}.cells);
}

}  // namespace
}  // namespace drills
