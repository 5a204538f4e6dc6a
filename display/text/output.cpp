/*
 * Text goes either straight into video memory, when no window is in charge, or into a window's
 * buffer through `tw_window_put_char`. There a character is obeyed as a control key or stored, and
 * a stored one has just its own cell painted. Whether more than that changed travels back as a
 * bool, so that the whole window is repainted only then, after the view has followed the cursor.
 * Strings hold the hardware cursor back until their last character is written.
 */
#include "display/text/output.h"

#include <vector>

#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/video.h"
#include "display/text/view.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

/// Lets the screen have the cell under the cursor, if that can be seen.
void paint_cursor_cell(tw_system& tw, int w, tw_window& window) {
    const cell_position at = cursor_on_screen(window);
    // The view follows the cursor only after the write, so the cell may still lie outside the
    // interior, where painting would hit the border or a neighbour.
    if (window.is_shown() && contains(window.interior(), at.row, at.col) && tw_cell_uncovered(tw, w, at.row, at.col)) {
        tw.tw_shadow_screen.at(at.row, at.col) = cells_from_cursor(window).front();
        tw_refresh_rect(tw, {at.row, at.col, at.row, at.col});
    }
}

/// Writes at the cursor and moves it on. True if more than that one cell changed.
bool write_character(tw_system& tw, int w, tw_window& window, cell written) {
    // `rest` runs to the end of the buffer, not of the row: an insertion shifts the later rows
    // too, and the buffer's last cell drops out.
    const std::span<cell> rest = cells_from_cursor(window);
    const bool inserts = window.has(tw_flag_insert);
    if (inserts) {
        open_gap(rest, 1);
    }
    rest.front() = written;
    paint_cursor_cell(tw, w, window);

    // The word moves as soon as a non-blank fills the last column, before the cursor advances,
    // because `tw_wrap_last_word` expects the word to end under the cursor.
    const bool wraps =
        window.has(tw_flag_word_wrap) && written.character != ' ' && window.cursor_col == last_column(window);
    if (wraps) {
        tw_wrap_last_word(tw, w);
    }
    return tw_advance_window_cursor(tw, w, inserts || wraps ? 1 : 0) != 0;
}

/// True if the window must be repainted.
bool write_or_obey(tw_system& tw, int w, tw_window& window, int c, int attr) {
    const bool obeys = window.has(tw_flag_control_keys);
    if (obeys && tw_is_control_key(c)) {
        return tw_window_control_key(tw, w, c, attr);
    }
    bool redraw = false;
    if (obeys && tw.tw_soft_newline_mode) {
        // Drops the high bit, so 0xE1 becomes 0x61, 'a'. The control key test is already past: the
        // masked value is written, not obeyed.
        c &= 0x7F;
        // A blank after a line feed is an indentation, so that line feed did end its line.
        if (std::exchange(tw.tw_soft_newline_pending, false) && c == ' ') {
            redraw = tw_window_control_key(tw, w, key_enter, attr);
        }
    }
    // The write stands first because `||` would skip it if `redraw` were already true. After a
    // belated Enter the blank itself is still written, as the indentation.
    return write_character(tw, w, window, make_cell(c, attr)) || redraw;
}

void put_characters(tw_system& tw, int w, std::string_view text, int attr) {
    const scoped_switch no_sync(tw.tw_cursor_sync, false);
    for (const char character : text) {
        tw_window_put_char(tw, w, static_cast<unsigned char>(character), attr);
    }
}

}  // namespace

void tw_put_char_attr(tw_system& tw, int c, int attr) {
    if (!in_window_mode(tw)) {
        const cell written = make_cell(c, attr);
        tw_write_screen_cells(tw, tw.tw_cursor_row, tw.tw_cursor_col, {&written, 1});
        tw_step_screen_cursor(tw, tw_right);
    } else if (const tw_window* window = find_open(tw, tw.tw_current_window)) {
        tw_window_put_char(tw, tw.tw_current_window, c, attr);
        hand_out_cursor(tw, *window);
    }
}

void tw_put_string_attr(tw_system& tw, std::string_view text, int attr) {
    if (!in_window_mode(tw)) {
        for (const char character : text) {
            tw_put_char_attr(tw, character, attr);
        }
    } else if (const tw_window* window = find_open(tw, tw.tw_current_window)) {
        put_characters(tw, tw.tw_current_window, text, attr);
        tw_set_cursor(tw, window->cursor_row, window->cursor_col);
    }
}

void tw_print_at(tw_system& tw, int row, int col, std::string_view text) {
    tw_print_at_attr(tw, row, col, text, plain_text_attr(tw, tw.tw_current_window));
}

void tw_print_at_attr(tw_system& tw, int row, int col, std::string_view text, int attr) {
    tw_set_cursor(tw, row, col);
    tw_put_string_attr(tw, text, attr);
}

void tw_print_at_cursor(tw_system& tw, std::string_view text) {
    if (!in_window_mode(tw)) {
        tw_print_at(tw, tw.tw_cursor_row, tw.tw_cursor_col, text);
    } else if (const tw_window* window = find_open(tw, tw.tw_current_window)) {
        // The window's own cursor counts here; `tw_cursor_row` and `tw_cursor_col` are merely the
        // position last handed out.
        tw_print_at(tw, window->cursor_row, window->cursor_col, text);
    }
}

int tw_window_put_char(tw_system& tw, int w, int c, int attr) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    if (window->has(tw_flag_margins) && window->cursor_col < window->left_margin) {
        window->cursor_col = window->left_margin;
        // A move of the view must be painted now: the check after the write may find the cursor in
        // view and report nothing.
        if (tw_keep_cursor_in_view(tw, w)) {
            tw_update_window(tw, w);
        }
    }
    const bool redraw = write_or_obey(tw, w, *window, c, attr);
    if (window->is_shown()) {
        // The view check stands first so that it runs even when `redraw` is set; one repaint then
        // serves both.
        if (tw_keep_cursor_in_view(tw, w) || redraw) {
            tw_update_window(tw, w);
        }
        if (window->has(tw_flag_cursor) && tw.tw_cursor_sync) {
            tw_sync_window_cursor(tw, tw.tw_current_window);
        }
    }
    return 0;
}

void tw_window_put_string(tw_system& tw, int w, std::string_view text, int attr) {
    if (find_open(tw, w) != nullptr) {
        put_characters(tw, w, text, attr);
        tw_sync_window_cursor(tw, tw.tw_current_window);
    }
}

void tw_window_print_at(tw_system& tw, int w, int row, int col, std::string_view text) {
    tw_window_print_at_attr(tw, w, row, col, text, plain_text_attr(tw, w));
}

void tw_window_print_at_attr(tw_system& tw, int w, int row, int col, std::string_view text, int attr) {
    if (tw_window* window = find_open(tw, w)) {
        window->cursor_row = row;
        window->cursor_col = col;
        tw_sync_window_cursor(tw, w);
        tw_window_put_string(tw, w, text, attr);
    }
}

void tw_wrap_last_word(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return;
    }
    wrap_cursor(*window);
    const std::span<cell> line = cells_from(*window, window->cursor_row, 0).first(as_size(window->cursor_col + 1));
    // Searches backwards from the cell before the cursor. With "the cat" and the cursor on column
    // 6, the blank is at column 3, `length` is 3 and `word` holds columns 4 to 6. Without a blank
    // the word fills the row and stays.
    const auto blank = std::ranges::find(line.rbegin() + 1, line.rend(), ' ', &cell::character);
    if (blank == line.rend()) {
        return;
    }
    // The word is lifted out first, because its row may be about to scroll out of the buffer.
    const int length = static_cast<int>(blank - line.rbegin());
    const std::vector<cell> word(blank.base(), line.end());
    for (cell& vacated : line.last(word.size())) {
        vacated.character = ' ';
    }
    // The other vacated cells keep their attributes; this one takes over the blank's cell whole.
    line.back() = *blank;

    start_next_row(*window);
    // Opened even without `tw_flag_insert`, so text already in the next row moves right instead of
    // being overwritten.
    open_gap(cells_from_cursor(*window), length);
    tw_move_memory(cells_from_cursor(*window), word, length);
    // Leaves the cursor on the word's last letter; the advance in `write_character` then steps
    // past it.
    window->cursor_col += length - 1;
}

void tw_scroll_buffer_up(tw_system& tw, int w, int n) {
    if (tw_window* window = find_open(tw, w)) {
        scroll_rows_up(*window, n);
    }
}

}  // namespace drills
