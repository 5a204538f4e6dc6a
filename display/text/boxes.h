#pragma once

#include <string_view>

#include "display/text/system.h"

namespace drills {

/// Writes a box, or a line if `box` is one row or one column, as text is written: into the current window or onto the
/// screen. `tw_default_attr` stands for the attribute of plain text there. Returns 0.
int tw_draw_box(tw_system& tw, cell_rect box, int style, int attribute);
/// A box in the current window, with its title centred on the top edge and its inside filled.
void draw_titled_box(tw_system& tw, cell_rect box, int style, int frame_attr, int fill_attr, std::string_view title);

/// Recolours `n` cells of the buffer from the cursor on. The screen follows as far as the cursor's row goes.
int tw_set_cell_attributes(tw_system& tw, int w, int attribute, int n);
/// Puts the selection bar on a row of the current window, and takes it off again.
void highlight_line(tw_system& tw, int row);
void unhighlight_line(tw_system& tw, int row);

}  // namespace drills
