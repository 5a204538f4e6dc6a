/*
 * Moves a window's view over contents larger than the window, and checks what is shown, where the
 * cursor ends up and what the calls return. One test scrolls the view and the cursor follows; the
 * other places the cursor and the view follows.
 */
#include "display/text/view.h"

#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using tw_view = text_fixture;

TEST_F(tw_view, scrolling_stops_at_the_edges_and_drags_the_cursor) {
    const cell_rect area = {0, 0, 1, 1};
    const int w = open(area, 0, ' ', 5, 5);
    // The 25 letters fill the five rows in order, so a picture tells its place: "fg" above "kl" is
    // row 1, column 0. A view of two by two can go no further than row 3 and column 3.
    tw_print_at(tw, 0, 0, "abcdefghijklmnopqrstuvwxy");
    tw_show_window(tw, w);
    const struct {
        int direction, n;
        picture shown;
        position cursor;
    } steps[] = {
        {tw_down, 1, {"fg", "kl"}, {1, 0}},   {tw_down, 99, {"pq", "uv"}, {3, 0}}, {tw_up, 1, {"kl", "pq"}, {3, 0}},
        {tw_right, 99, {"no", "st"}, {3, 3}}, {tw_left, 2, {"lm", "qr"}, {3, 2}},  {tw_up, 99, {"bc", "gh"}, {1, 2}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(tw_scroll_view(tw, w, step.direction, step.n), 0);
        EXPECT_EQ(screen(area), step.shown);
        EXPECT_EQ(cursor(w), step.cursor);
    }

    // Put there behind the library's back: drawing the view again would turn it into 'b'.
    tw.video_memory.at(0, 0).character = '!';
    EXPECT_EQ(tw_scroll_view(tw, w, tw_up, 1), 0);
    EXPECT_EQ(tw_scroll_view(tw, w, 5, 1), -1);
    EXPECT_EQ(screen(area), picture({"!c", "gh"})) << "a view that stays is not drawn again";
}

TEST_F(tw_view, sideways_the_view_follows_in_jumps_that_keep_the_cursor_in_it) {
    // At width 40, cursor 40 moves the view to 8, with seven columns to spare on the right; cursor
    // 99 would give 67, but 100 - 40 = 60 is the last place. Going left, cursor 29 gives 21; at
    // width 8 it gives 22, as column 29 would be outside a view from 21.
    const struct {
        int width, view_col, cursor_col, expected;
    } cases[] = {
        {40, 0, 39, 0},  {40, 0, 40, 8}, {40, 0, 91, 59}, {40, 0, 99, 60}, {40, 30, 29, 21},
        {40, 30, 7, 0},  {5, 0, 5, 1},   {5, 30, 29, 28}, {8, 0, 8, 8},    {8, 30, 29, 22},
        {9, 30, 29, 21}, {1, 0, 1, 1},   {1, 30, 29, 29},
    };
    for (const auto& one : cases) {
        const int w = open({0, 0, 0, one.width - 1}, 0, ' ', 0, 100);
        window(w).view_col = one.view_col;
        window(w).cursor_col = one.cursor_col;
        EXPECT_EQ(tw_keep_cursor_in_view(tw, w), one.expected != one.view_col);
        EXPECT_EQ(window(w).view_col, one.expected) << "width " << one.width << ", cursor " << one.cursor_col;
    }
}

}  // namespace
}  // namespace drills
