#pragma once

#include "display/text/system.h"

namespace drills {

/// Moves the view `n` rows or columns towards an edge of the buffer, and no further than that; the cursor is dragged
/// along. -1 if there is no such direction.
int tw_scroll_view(tw_system& tw, int w, int direction, int n);

/// Moves the view to the cursor: row by row, and sideways in jumps. True if it moved; the caller repaints.
bool tw_keep_cursor_in_view(tw_system& tw, int w);

}  // namespace drills
