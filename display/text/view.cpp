/*
 * Keeps a window's view and cursor together from either side: `tw_scroll_view` moves the view and
 * drags the cursor, `tw_keep_cursor_in_view` lets the view follow the cursor. Both reduce rows and
 * columns to a `view_axis`, whose references write through to the window, and `move_origin` stops
 * the view at the buffer's edges.
 */
#include "display/text/view.h"

#include "display/text/composition.h"
#include "display/text/internal.h"

namespace drills {
namespace {

constexpr int sideways_jump = 8;

/// The view's extent in one dimension of the buffer.
struct view_axis {
    int& origin;
    int& cursor;
    int visible;
    int size;
};

view_axis rows_of(tw_window& window) {
    return {window.view_row, window.cursor_row, window.visible_height(), window.buffer_rows};
}

view_axis columns_of(tw_window& window) {
    return {window.view_col, window.cursor_col, window.visible_width(), window.buffer_cols};
}

/// True if the view moved.
bool move_origin(view_axis axis, int wanted) {
    // Needs `size >= visible`, which holds while the buffer is no smaller than the interior;
    // otherwise `std::clamp` is undefined.
    const int origin = std::clamp(wanted, 0, axis.size - axis.visible);
    return std::exchange(axis.origin, origin) != origin;
}

/// Once the cursor has left the view, brings it back with so many cells to spare before or after it.
bool follow_cursor(view_axis axis, int spare_before, int spare_after) {
    const int cursor = bounded(axis.cursor);
    if (cursor >= axis.origin + axis.visible) {
        // With 20 columns visible from 0, the cursor on 20 and 7 to spare, the origin becomes 20 +
        // 7 + 1 - 20 = 8.
        return move_origin(axis, cursor + spare_after + 1 - axis.visible);
    }
    return cursor < axis.origin && move_origin(axis, cursor - spare_before);
}

}  // namespace

int tw_scroll_view(tw_system& tw, int w, int direction, int n) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr || direction < tw_up || direction > tw_right) {
        return -1;
    }
    const view_axis axis = direction == tw_up || direction == tw_down ? rows_of(*window) : columns_of(*window);
    const bool backwards = direction == tw_up || direction == tw_left;
    const int distance = std::clamp(n, 0, axis.size);
    const bool moved = move_origin(axis, backwards ? axis.origin - distance : axis.origin + distance);
    // Otherwise the next `tw_keep_cursor_in_view` would undo the scroll. With 10 rows visible,
    // scrolling up from origin 5 to 2 pulls a cursor on row 14 to row 11.
    axis.cursor =
        backwards ? std::min(axis.cursor, axis.origin + axis.visible - 1) : std::max(axis.cursor, axis.origin);
    if (moved) {
        tw_update_window(tw, w);
    }
    return 0;
}

bool tw_keep_cursor_in_view(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return false;
    }
    const int width = window->visible_width();
    const int step = width < sideways_jump ? 1 : sideways_jump;
    // The spare cells must stay fewer than the width, or the cursor would leave the view on its
    // other side.
    const bool moved_sideways = follow_cursor(columns_of(*window), std::min(step, width - 1), step - 1);
    // The rows are tested first, so that `||` cannot skip them after a sideways move.
    return follow_cursor(rows_of(*window), 0, 0) || moved_sideways;
}

}  // namespace drills
