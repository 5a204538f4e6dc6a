/*
 * Clears the whole screen, the rest of a row or a rectangle. In window mode the work goes to the
 * current window: its buffer is filled, and the display follows through the shadow screen if the
 * window is shown. Otherwise the cells are blanked on the screen itself by a BIOS scroll. An open
 * window that is not shown has only its buffer changed.
 */
#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/video.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

// The default is resolved only here, so one and the same value gives each window its own clearing
// colour.
int clear_attr_for(const tw_system& tw, const tw_window& window, int attr) {
    return attr == tw.tw_default_attr ? window.clear_attr : attr;
}

/// What the operations without an attribute clear in.
int plain_clear_attr(const tw_system& tw) {
    // A window can resolve tw_default_attr, but the BIOS call needs a real attribute.
    return in_window_mode(tw) ? tw.tw_default_attr : tw.tw_default_clear_attr;
}

void show_cleared(tw_system& tw, int w) {
    if (find_shown(tw, w) != nullptr) {
        tw_update_window(tw, w);
        // The cursor synced is that of the current window, which need not be the one cleared.
        tw_sync_window_cursor(tw, tw.tw_current_window);
    }
}

void clear_on_screen(tw_system& tw, cell_rect area, int attr) {
    // A scroll by 0 rows makes the BIOS blank the whole area.
    tw_bios_scroll_up(tw, area, 0, attr);
}

}  // namespace

void tw_clear_screen(tw_system& tw) {
    if (in_window_mode(tw)) {
        tw_window_clear(tw, tw.tw_current_window, tw.tw_default_attr);
    } else {
        tw_clear_screen_attr(tw, tw.tw_default_clear_attr);
    }
}

void tw_clear_screen_attr(tw_system& tw, int attr) {
    if (in_window_mode(tw)) {
        tw_window_clear(tw, tw.tw_current_window, attr);
    } else {
        clear_on_screen(tw, whole_screen, attr);
    }
    tw_set_cursor(tw, 0, 0);
}

void tw_clear_to_line_end(tw_system& tw) {
    tw_clear_to_line_end_attr(tw, plain_clear_attr(tw));
}

void tw_clear_to_line_end_attr(tw_system& tw, int attr) {
    if (in_window_mode(tw)) {
        tw_window_clear_to_line_end(tw, tw.tw_current_window, attr);
    } else {
        clear_on_screen(tw, {tw.tw_cursor_row, tw.tw_cursor_col, tw.tw_cursor_row, whole_screen.right}, attr);
    }
}

void tw_clear_rect(tw_system& tw, cell_rect area) {
    tw_clear_rect_attr(tw, area, plain_clear_attr(tw));
}

void tw_clear_rect_attr(tw_system& tw, cell_rect area, int attr) {
    if (in_window_mode(tw)) {
        tw_fill_window_rect(tw, tw.tw_current_window, area, attr);
    } else {
        clear_on_screen(tw, area, attr);
    }
}

void tw_fill_window_buffer(tw_system& tw, int w, int attr) {
    if (tw_window* window = find_open(tw, w)) {
        // Fills with the window's own fill character, and leaves showing the result to the caller.
        std::ranges::fill(window->buffer, make_cell(window->fill_char, clear_attr_for(tw, *window, attr)));
    }
}

void tw_window_clear(tw_system& tw, int w, int attr) {
    if (tw_window* window = find_open(tw, w)) {
        tw_fill_window_buffer(tw, w, attr);
        window->cursor_row = window->cursor_col = 0;
        // The view goes home with the cursor, and before show_cleared, which paints from the
        // view's position.
        window->view_row = window->view_col = 0;
        show_cleared(tw, w);
    }
}

void tw_window_clear_to_line_end(tw_system& tw, int w, int attr) {
    if (tw_window* window = find_open(tw, w)) {
        // Any negative attribute stands for the window's clearing attribute here.
        fill_rest_of_row(*window, attr < 0 ? window->clear_attr : attr);
        show_cleared(tw, w);
    }
}

void tw_fill_window_rect(tw_system& tw, int w, cell_rect area, int attr) {
    if (tw_window* window = find_open(tw, w)) {
        fill_cells(*window, area, clear_attr_for(tw, *window, attr));
        show_cleared(tw, w);
    }
}

}  // namespace drills
