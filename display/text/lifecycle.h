#pragma once

#include <string_view>

#include "display/text/system.h"

namespace drills {

/// As a scheme number: the window's handle modulo 10.
constexpr int tw_scheme_by_slot = -1;

/// Adapts to the display. With `capture` what is on the screen stays as the background; without, it is cleared.
void tw_init(tw_system& tw, bool capture);
/// With `all` closes every stacked window, top first. Shows the cursor.
void tw_shutdown(tw_system& tw, bool all);
void tw_init_base_window(tw_system& tw);
void tw_load_mono_schemes(tw_system& tw);

/// Opens a window and makes it current; it is on the screen only with `tw_flag_visible`. The buffer has `rows` by
/// `cols` cells, or the interior's size where that is more. Returns the handle, or -1 if `area` is not on the screen or
/// leaves no interior, if there is no such scheme, no free slot, or no room for the buffer.
int tw_open_window(tw_system& tw, cell_rect area, std::string_view title, int flags, int rows, int cols, int scheme,
                   char fill);
int tw_open_window_simple(tw_system& tw, cell_rect area, std::string_view title);
int tw_open_window_auto_scheme(tw_system& tw, cell_rect area, std::string_view title, int flags, int rows, int cols);

/// The two halves of opening: filling the record of a free slot, and putting it into service.
int tw_init_window_record(tw_system& tw, int slot, int flags, cell_rect area, char fill, int clear_attr,
                          int border_attr, int text_attr, int reverse_attr, int emphasis_attr, int title_attr,
                          std::string_view title, int rows, int cols);
int tw_activate_new_window(tw_system& tw, int w);

/// A window comes on top when it is first shown, and keeps its place in the stack while it is hidden.
int tw_show_window(tw_system& tw, int w);
int tw_hide_window(tw_system& tw, int w);
/// If `w` was shown and current, the top of the remaining stack becomes current.
int tw_close_window(tw_system& tw, int w);
/// Makes `w` current and, if it is stacked, the top of the stack.
int tw_select_window(tw_system& tw, int w);
/// The interior grows no larger than the buffer. -1 if `w` is not shown, -2 if it could not be opened on `area`.
int tw_move_resize_window(tw_system& tw, int w, cell_rect area);

bool tw_stack_contains(tw_system& tw, int w);
/// The caller lowers `tw_stack_depth` afterwards.
void tw_stack_remove(tw_system& tw, int w);
/// For a window that is not stacked yet, the caller raises `tw_stack_depth` first.
void tw_stack_push_top(tw_system& tw, int w);

}  // namespace drills
