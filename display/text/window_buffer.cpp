/*
 * Changes the cells and the cursor of a single window without painting anything. The buffer is one
 * run of rows, and `cells_from` gives all of it from a position on, across row ends, so that an
 * insertion ripples through the later rows. `cells_from_cursor` wraps the cursor before using it.
 * The functions that change rows return true if the buffer scrolled, which calls for a repaint.
 */
#include "display/text/window_buffer.h"

#include "display/text/video.h"

namespace drills {

std::span<cell> cells_from(tw_window& window, int row, int col) {
    // Nothing is checked here. Row `buffer_rows`, column 0 is still valid and gives an empty span,
    // as when `scroll_rows_up` clears everything.
    return std::span(window.buffer).subspan(as_size(row * window.buffer_cols + col));
}

std::span<cell> cells_from_cursor(tw_window& window) {
    wrap_cursor(window);
    return cells_from(window, window.cursor_row, window.cursor_col);
}

void fill_cells(tw_window& window, cell_rect area, int attribute) {
    area = overlap(area, {0, 0, window.buffer_rows - 1, window.buffer_cols - 1});
    if (is_empty(area)) {
        return;
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        std::ranges::fill(cells_from(window, row, area.left).first(as_size(width_of(area))),
                          make_cell(window.fill_char, attribute));
    }
}

void fill_rest_of_row(tw_window& window, int attribute) {
    wrap_cursor(window);
    fill_cells(window, {window.cursor_row, window.cursor_col, window.cursor_row, window.buffer_cols - 1}, attribute);
}

void scroll_rows_up(tw_window& window, int n) {
    n = std::clamp(n, 0, window.buffer_rows);
    // With 25 rows and `n` 3, rows 3 to 24 move to 0 to 21, and rows 22 to 24 are filled. The
    // cursor keeps its row number.
    const int kept = window.buffer_rows - n;
    tw_move_memory(window.buffer, cells_from(window, n, 0), kept * window.buffer_cols);
    fill_cells(window, {kept, 0, window.buffer_rows - 1, window.buffer_cols - 1}, window.clear_attr);
}

void tw_shift_cells_right(std::span<cell> cells, int n, int count) {
    if (n > 0 && n < std::ssize(cells)) {
        tw_move_memory(cells.subspan(as_size(n)), cells, count);
    }
}

void open_gap(std::span<cell> cells, int n) {
    // Of 10 cells with `n` 3, cells 0 to 6 go to 3 to 9 and the last three are lost. The first
    // three keep their old contents until the caller overwrites them.
    tw_shift_cells_right(cells, n, static_cast<int>(cells.size()) - n);
}

void wrap_cursor(tw_window& window) {
    const cell_position at = wrapped({window.cursor_row, window.cursor_col}, window.buffer_rows, window.buffer_cols);
    window.cursor_row = at.row;
    window.cursor_col = at.col;
}

cell_position cursor_on_screen(const tw_window& window) {
    const cell_rect interior = window.interior();
    // The result may lie outside the interior, so callers test it. Interior top 5, cursor row 12
    // and view row 10 give row 7.
    return {interior.top + bounded(window.cursor_row) - window.view_row,
            interior.left + bounded(window.cursor_col) - window.view_col};
}

int first_column(const tw_window& window) {
    return window.has(tw_flag_margins) ? window.left_margin : 0;
}

int last_column(const tw_window& window) {
    // Inclusive in both cases: 80 columns without margins give 79.
    return window.has(tw_flag_margins) ? window.right_margin : window.buffer_cols - 1;
}

bool on_last_row(const tw_window& window) {
    return window.cursor_row == window.buffer_rows - 1;
}

bool move_to_next_row(tw_window& window) {
    if (on_last_row(window) && window.has(tw_flag_scroll)) {
        // The rows move up under the cursor, so its unchanged row number already names the fresh
        // row.
        scroll_rows_up(window, 1);
        return true;
    }
    window.cursor_row = on_last_row(window) ? 0 : window.cursor_row + 1;
    return false;
}

bool start_next_row(tw_window& window) {
    window.cursor_col = first_column(window);
    return move_to_next_row(window);
}

}  // namespace drills
