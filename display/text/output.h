#pragma once

#include <string_view>

#include "display/text/system.h"

namespace drills {

// An operation without a handle acts on the current window, in the rows and columns of its buffer. While no window is
// open, or in `tw_direct_screen_mode`, it acts on the screen instead, and the windows know nothing of it.

// The cursor.

void tw_set_cursor(tw_system& tw, int row, int col);
/// Shows the hardware cursor if `n` is positive, else hides it.
void tw_set_cursor_visible(tw_system& tw, int n);
void tw_hide_cursor(tw_system& tw);
/// Wraps the cursor of `w` into its buffer. If `w` is shown its view follows, and the hardware cursor is placed.
void tw_sync_window_cursor(tw_system& tw, int w);
/// Moves the cursor of `w` one cell on. Returns 1 if the buffer scrolled, else `redraw`.
int tw_advance_window_cursor(tw_system& tw, int w, int redraw);
/// One step on the screen, wrapping at its edges. -1 if there is no such direction.
int tw_step_screen_cursor(tw_system& tw, int direction);

// Text. It goes on in the next row where it reaches a row's end, and leaves the cursor behind it.

void tw_put_char_attr(tw_system& tw, int c, int attr);
void tw_put_string_attr(tw_system& tw, std::string_view text, int attr);
void tw_print_at(tw_system& tw, int row, int col, std::string_view text);
void tw_print_at_attr(tw_system& tw, int row, int col, std::string_view text, int attr);
void tw_print_at_cursor(tw_system& tw, std::string_view text);

/// `c` is a character, or a key code for a window with `tw_flag_control_keys`.
int tw_window_put_char(tw_system& tw, int w, int c, int attr);
void tw_window_put_string(tw_system& tw, int w, std::string_view text, int attr);
void tw_window_print_at(tw_system& tw, int w, int row, int col, std::string_view text);
void tw_window_print_at_attr(tw_system& tw, int w, int row, int col, std::string_view text, int attr);

// The steps of writing. They leave the repainting to their caller.

bool tw_is_control_key(int c);
/// True if the window must be repainted.
bool tw_window_control_key(tw_system& tw, int w, int c, int attr);
/// Takes the word that ends under the cursor to the start of the next row, unless it fills its row.
void tw_wrap_last_word(tw_system& tw, int w);
void tw_scroll_buffer_up(tw_system& tw, int w, int n);
void tw_fill_window_buffer(tw_system& tw, int w, int attr);

// Clearing. In a window, `tw_default_attr` stands for its `clear_attr`.

/// The cursor goes to (0, 0).
void tw_clear_screen(tw_system& tw);
void tw_clear_screen_attr(tw_system& tw, int attr);
void tw_clear_to_line_end(tw_system& tw);
void tw_clear_to_line_end_attr(tw_system& tw, int attr);
void tw_clear_rect(tw_system& tw, cell_rect area);
void tw_clear_rect_attr(tw_system& tw, cell_rect area, int attr);

void tw_window_clear(tw_system& tw, int w, int attr);
void tw_window_clear_to_line_end(tw_system& tw, int w, int attr);
/// Fills the part of `area` that lies in the buffer.
void tw_fill_window_rect(tw_system& tw, int w, cell_rect area, int attr);

}  // namespace drills
