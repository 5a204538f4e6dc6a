#pragma once

#include "display/text/system.h"

namespace drills {

/// The first key that was pushed back, or else the next from the keyboard. May throw `input_ended`.
int tw_get_key(tw_system& tw);
/// Shows the screen and waits for a key; the hot key and the move key are served here and never returned. Returns the
/// character, or the scan code if it sets `tw_last_key_extended`.
int tw_read_key_raw(tw_system& tw);
/// Asks the keyboard only, not the keys that were pushed back.
bool tw_key_waiting(tw_system& tw);
/// -1 if 99 keys are waiting already.
int tw_push_back_key(tw_system& tw, int key);

void tw_beep(tw_system& tw);

/// Returns the key that it replaces. 0 switches the interactive move off.
int tw_set_move_key(tw_system& tw, int key);
/// Lets the user move and resize `w`. -1 if it is not shown, -2 if it is fixed, -3 as below.
int tw_move_window_interactively(tw_system& tw, int w);
/// Lets the user drag an outline within `limits`, and size what is inside its `border` from one cell up to `rows` by
/// `cols`, until Return, `end_key` or `tw_escape_key`. -3 if the window for the instructions cannot be opened.
int tw_drag_window_frame(tw_system& tw, cell_rect& frame, cell_rect limits, int attribute, int border, int rows,
                         int cols, int end_key);

}  // namespace drills
