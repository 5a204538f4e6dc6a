#pragma once

#include <span>

#include "display/text/internal.h"
#include "display/text/window.h"

namespace drills {

// Editing the buffer of an open window. Nothing here reaches a screen.

/// From a cell of the buffer to the buffer's end.
std::span<cell> cells_from(tw_window& window, int row, int col);
/// From the cursor, which is wrapped first, to the buffer's end.
std::span<cell> cells_from_cursor(tw_window& window);

/// Fills the part of `area` that lies in the buffer with the window's fill character.
void fill_cells(tw_window& window, cell_rect area, int attribute);
void fill_rest_of_row(tw_window& window, int attribute);
void scroll_rows_up(tw_window& window, int n);

/// Moves the first `count` of `cells` right by `n`. What passes the end is lost.
void tw_shift_cells_right(std::span<cell> cells, int n, int count);
/// Makes room for `n` cells at the start of `cells`.
void open_gap(std::span<cell> cells, int n);

void wrap_cursor(tw_window& window);
/// Where the cursor's cell lies on the screen, or would lie if it were in view.
cell_position cursor_on_screen(const tw_window& window);

int first_column(const tw_window& window);
int last_column(const tw_window& window);
bool on_last_row(const tw_window& window);
/// From the last row the buffer scrolls or the cursor goes to row 0. True if it scrolled.
bool move_to_next_row(tw_window& window);
/// The same, and to that row's first column.
bool start_next_row(tw_window& window);

}  // namespace drills
