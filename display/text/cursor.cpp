/*
 * Keeps each window's cursor inside its grid and puts the hardware cursor where the current window
 * wants it. In window mode a position goes into the current window's record, is wrapped and
 * brought into view by tw_sync_window_cursor, and is then copied to tw_cursor_row and
 * tw_cursor_col. Outside it, the position goes straight to the BIOS cursor and to that pair, which
 * is also where tw_step_screen_cursor starts from.
 */
#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/video.h"
#include "display/text/view.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

constexpr cell_position off_screen = {25, 81};

void place_hardware_cursor(tw_system& tw) {
    const tw_window* current = find_open(tw, tw.tw_current_window);
    if (current != nullptr && current->has(tw_flag_cursor)) {
        const cell_position at = cursor_on_screen(*current);
        tw_bios_set_cursor(tw, at.row, at.col);
    } else {
        tw_hide_cursor(tw);
    }
}

}  // namespace

void tw_set_cursor(tw_system& tw, int row, int col) {
    if (!in_window_mode(tw)) {
        tw_bios_set_cursor(tw, row, col);
        tw.tw_cursor_row = row;
        tw.tw_cursor_col = col;
    } else if (tw_window* window = find_open(tw, tw.tw_current_window)) {
        window->cursor_row = row;
        window->cursor_col = col;
        // The sync wraps the record first, so that hand_out_cursor passes on the corrected
        // position rather than the caller's raw numbers.
        tw_sync_window_cursor(tw, tw.tw_current_window);
        hand_out_cursor(tw, *window);
    }
}

void tw_set_cursor_visible(tw_system& tw, int n) {
    if (n <= 0) {
        tw_hide_cursor(tw);
    } else if (in_window_mode(tw)) {
        tw_sync_window_cursor(tw, tw.tw_current_window);
    } else {
        tw_bios_set_cursor(tw, tw.tw_cursor_row, tw.tw_cursor_col);
    }
}

void tw_hide_cursor(tw_system& tw) {
    tw_bios_set_cursor(tw, off_screen.row, off_screen.col);
}

void tw_sync_window_cursor(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return;
    }
    // This comes before the early return, so that a hidden window keeps a valid position too.
    wrap_cursor(*window);
    if (tw.tw_suspend_screen_writes || !window->is_shown()) {
        return;
    }
    if (tw_keep_cursor_in_view(tw, w)) {
        tw_update_window(tw, w);
    }
    // The current window decides here, even if `w` is another one.
    place_hardware_cursor(tw);
}

int tw_advance_window_cursor(tw_system& tw, int w, int redraw) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    wrap_cursor(*window);
    if (window->cursor_col < last_column(*window)) {
        ++window->cursor_col;
        return redraw;
    }
    return start_next_row(*window) ? 1 : redraw;
}

int tw_step_screen_cursor(tw_system& tw, int direction) {
    cell_position at = {bounded(tw.tw_cursor_row), bounded(tw.tw_cursor_col)};
    switch (direction) {
        case tw_up:
            --at.row;
            break;
        case tw_down:
            ++at.row;
            break;
        case tw_left:
            --at.col;
            break;
        case tw_right:
            ++at.col;
            break;
        default:
            return -1;
    }
    // With 80 columns, a step right from row 3, column 79 gives column 80, which carries to row 4,
    // column 0.
    at = wrapped(at, cell_screen::rows, cell_screen::columns);
    tw_set_cursor(tw, at.row, at.col);
    return 0;
}

}  // namespace drills
