#pragma once

#include <cstddef>

#include "display/graphics/graphics_display.h"
#include "display/line_record.h"

namespace drills {

/// Which part of a list a window shows.
struct line_view {
    int first_line = 0;
    int last_line = 0;
    std::size_t first_record = 0;
    std::size_t last_record = 0;
    int page = 0;
};

/// Draws a page into an empty window.
line_view show_line_page(graphics_display& display, const window_rect& window, int page, const line_list& lines);

bool is_paging_key(int key);

/// Up and Down move the view by a line, PgUp and PgDn by a page; at either end they sound the bell.
/// Drawing must be clipped to the window's content.
void scroll_line_pages(graphics_display& display, const window_rect& window, int key, const line_list& lines,
                       line_view& view);

}  // namespace drills
