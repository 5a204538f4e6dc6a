#pragma once

#include "display/text/system.h"

namespace drills {

// Into the shadow screen.

/// What the screen shows now becomes the background.
void tw_capture_screen(tw_system& tw);
/// The background becomes blank.
void tw_blank_screen_buffers(tw_system& tw);
void tw_restore_background_under(tw_system& tw, int w);

/// Paints the view, having moved it back into the buffer if it reached outside.
int tw_paint_window_content(tw_system& tw, int w);
/// Style -1 is the window's own.
void tw_paint_border_and_title(tw_system& tw, int w, int style);
/// The content, and the border if the window has one.
void tw_paint_window(tw_system& tw, int w);
/// The shown windows, bottom to top.
void tw_repaint_all_windows(tw_system& tw);
void tw_repaint_other_windows(tw_system& tw, int w);

/// Whether no shown window above `w` covers this cell of the screen.
bool tw_cell_uncovered(tw_system& tw, int w, int row, int col);

// From the shadow screen to the screen, unless writes are suspended.

void tw_refresh_rect(tw_system& tw, cell_rect area);
void tw_refresh_window_rect(tw_system& tw, int w);
void tw_refresh_window_rect_upward(tw_system& tw, int w);
/// Brings the screen up to date after a change to the buffer or the view of `w`, if that is shown.
void tw_update_window(tw_system& tw, int w);

// Outlines, which live on the screen only.

void tw_draw_frame_outline(tw_system& tw, cell_rect frame, int attribute);
/// Copies the outline's cells from the shadow screen. -1 if `frame` is empty or starts above or left of the screen.
int tw_erase_frame_outline(tw_system& tw, cell_rect frame);

}  // namespace drills
