/*
 * Carries out keys such as Enter, tab and the arrows on a window's cursor and buffer. Each key
 * first wraps the cursor and settles a line feed held back earlier, then takes effect, and at last
 * the view follows the cursor. The results tell the caller whether the window needs redrawing, not
 * whether the cursor moved.
 */
#include <array>
#include <vector>

#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/video.h"
#include "display/text/view.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

constexpr std::array control_keys = {key_enter, key_line_feed, key_tab,   key_backspace,
                                     key_up,    key_left,      key_right, key_down};

/// The rest of the cursor's row becomes a row of its own, and the rows below move down.
void split_row(tw_window& window) {
    const std::span<cell> rest = cells_from_cursor(window);
    const int length = window.buffer_cols - window.cursor_col;
    // Copied out because the cells are blanked before they are written again. With 80 columns and
    // the cursor in column 30, the tail is 50 cells.
    const std::vector<cell> tail(rest.begin(), rest.begin() + length);
    // Has to be read before the cursor moves on. On the last row of a window that does not scroll,
    // the tail is dropped.
    const bool has_room = !on_last_row(window) || window.has(tw_flag_scroll);
    fill_rest_of_row(window, window.clear_attr);
    start_next_row(window);
    if (has_room) {
        open_gap(cells_from_cursor(window), window.buffer_cols);
        fill_rest_of_row(window, window.clear_attr);
        tw_move_memory(cells_from_cursor(window), tail, length);
    }
}

/// True if cells changed.
bool carriage_return(const tw_system& tw, tw_window& window) {
    if (!tw.tw_cr_is_newline) {
        window.cursor_col = first_column(window);
        return false;
    }
    if (window.has(tw_flag_insert)) {
        split_row(window);
        return true;
    }
    return start_next_row(window);
}

/// After the last stop comes the first.
int next_tab_stop(const tw_system& tw, int col) {
    // The search starts at index 1 and wants a stop beyond the column. With stops 8 and 16 at
    // indexes 1 and 2, column 8 leads to 16, and column 16 back to 8 in the same row.
    for (std::size_t i = 1; i < tw.tw_tab_stops.size() && std::cmp_less(i, tw.tw_tab_count); ++i) {
        if (tw.tw_tab_stops[i] > col) {
            return tw.tw_tab_stops[i];
        }
    }
    return tw.tw_tab_stops[1];
}

/// True if cells changed.
bool obey(const tw_system& tw, tw_window& window, int key) {
    switch (key) {
        case key_enter:
            return carriage_return(tw, window);
        case key_line_feed:
            return move_to_next_row(window);
        case key_tab:
            window.cursor_col = next_tab_stop(tw, window.cursor_col);
            break;
        case key_backspace:
        case key_left:
            // The moves do not test the buffer's edges, so the cursor can be one cell outside it
            // on return.
            --window.cursor_col;
            break;
        case key_right:
            ++window.cursor_col;
            break;
        case key_up:
            --window.cursor_row;
            break;
        case key_down:
            ++window.cursor_row;
            break;
        default:
            break;
    }
    return false;
}

}  // namespace

bool tw_is_control_key(int c) {
    return std::ranges::find(control_keys, c) != control_keys.end();
}

bool tw_window_control_key(tw_system& tw, int w, int c, int attr) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return false;
    }
    wrap_cursor(*window);
    bool redraw = false;
    // Cleared before the calls below, which would otherwise find it set and repeat without end.
    const bool was_pending = std::exchange(tw.tw_soft_newline_pending, false);
    if (was_pending) {
        redraw |= tw_window_control_key(tw, w, key_enter, attr);
        if (c == key_line_feed) {  // two line feeds end a paragraph
            redraw |= tw_window_control_key(tw, w, key_enter, attr);
        }
    }
    if (c == key_line_feed && tw.tw_soft_newline_mode) {
        tw_window_put_char(tw, w, ' ', attr);
        // A first line feed writes a space and is held back. A second one gives two Enters and a
        // space and leaves nothing pending, so a third starts afresh.
        tw.tw_soft_newline_pending = !was_pending;
    } else {
        redraw |= obey(tw, *window, c);
    }
    // The call stands first so that it runs even when a redraw is already due.
    return tw_keep_cursor_in_view(tw, w) || redraw;
}

}  // namespace drills
