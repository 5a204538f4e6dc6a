#pragma once

#include <string_view>

#include "display/graphics/graphics_display.h"

namespace drills {

/// A window's place in cells. `right` and `bottom` are the first column and row outside it.
struct cell_bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Draws a framed window and returns its outer rectangle. It stays until something is drawn over it.
window_rect open_window(graphics_display& display, const cell_bounds& cells, std::string_view title,
                        window_style style);

/// The same, but what lies beneath is kept for `close_saved_window`, and drawing is clipped to the content.
window_rect open_saved_window(graphics_display& display, const cell_bounds& cells, std::string_view title,
                              window_style style);
void close_saved_window(graphics_display& display, const window_rect& window);

/// A window less its frame, which is one cell thick.
window_rect content_of(const graphics_display& display, const window_rect& window);

/// Puts the selection band on a content row, or takes it off again.
void invert_row_band(graphics_display& display, const window_rect& window, int row);

/// Replaces the status line; the pen and the colours stay as they were.
void write_status_line(graphics_display& display, std::string_view prompt);

}  // namespace drills
