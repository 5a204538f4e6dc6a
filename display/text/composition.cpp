/*
 * Composes overlapping windows in memory and copies the result to the display. Windows are painted
 * into the shadow screen from the bottom of the stack to the top, and the refresh functions then
 * send parts of it out, so a change needs a repaint before its refresh. The background screen
 * holds what lies beneath the windows. Repainting does not bring the background back, so a
 * window's area has to be restored first if the window is to disappear. Outlines bypass the shadow
 * screen, which is why they can be erased from it.
 */
#include "display/text/composition.h"

#include "display/text/internal.h"
#include "display/text/video.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

/// The cells of `row` between the sides of `area`, all of which lie on the screen.
std::span<cell> row_of(cell_screen& screen, int row, cell_rect area) {
    // Takes the address of the row's first cell, so callers clip the area to the screen
    // beforehand.
    return {&screen.at(row, area.left), as_size(width_of(area))};
}

void adopt_shadow_as_background(tw_system& tw) {
    tw.tw_background_screen = tw.tw_shadow_screen;
    tw.tw_background_pending = false;
}

/// Calls `visit(row, col)` for the cells of the outline that lie on the screen.
template <typename visitor>
void for_each_outline_cell(cell_rect frame, visitor visit) {
    // Only the loop is clipped, while the edges are tested against the full frame. With a left
    // side at column -3 the loop starts at column 0, which is no edge, so no false side appears
    // there.
    const cell_rect seen = overlap(frame, whole_screen);
    for (int row = seen.top; row <= seen.bottom; ++row) {
        for (int col = seen.left; col <= seen.right; ++col) {
            if (row == frame.top || row == frame.bottom || col == frame.left || col == frame.right) {
                visit(row, col);
            }
        }
    }
}

// The order of the tests decides for flat frames: one row gets the bottom corners, and a single
// column gets the right ones.
char outline_char(const tw_line_chars& lines, cell_rect frame, int row, int col) {
    if (row == frame.bottom) {
        return col == frame.right ? lines.bottom_right : col == frame.left ? lines.bottom_left : lines.horizontal;
    }
    if (row == frame.top) {
        return col == frame.right ? lines.top_right : col == frame.left ? lines.top_left : lines.horizontal;
    }
    return lines.vertical;
}

/// Centred on the top edge, and cut so that it covers neither corner.
void paint_title(cell_screen& screen, const tw_window& window) {
    const int span = window.right - window.left;
    const int length = static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(window.title), span));
    // In a window from column 10 to 30 the span is 20, so a title of 6 starts at 10 + 10 - 3 = 17.
    // A title of 20 or more would start on the corner; the minimum of 1 moves it to 11, and the
    // loop stops at column 29.
    const int start = window.left + std::max(span / 2 - length / 2, 1);
    for (int i = 0; i < length && start + i < window.right; ++i) {
        screen.at(window.top, start + i) = make_cell(window.title[as_size(i)], window.title_attr);
    }
}

}  // namespace

// Overwrites the shadow screen, so anything painted there but not yet refreshed is lost.
void tw_capture_screen(tw_system& tw) {
    for (int row = 0; row < cell_screen::rows; ++row) {
        tw_read_screen_cells(tw, row, 0, row_of(tw.tw_shadow_screen, row, whole_screen));
    }
    adopt_shadow_as_background(tw);
}

void tw_blank_screen_buffers(tw_system& tw) {
    tw.tw_shadow_screen.cells.fill(make_cell(' ', tw.tw_default_clear_attr));
    adopt_shadow_as_background(tw);
}

// Also wipes the parts of other windows that lie in this area of the shadow screen. They have to
// be repainted, and the area refreshed, before the display is right again.
void tw_restore_background_under(tw_system& tw, int w) {
    const tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return;
    }
    const cell_rect area = overlap(window->outer(), whole_screen);
    for (int row = area.top; row <= area.bottom; ++row) {
        std::ranges::copy(row_of(tw.tw_background_screen, row, area), row_of(tw.tw_shadow_screen, row, area).begin());
    }
}

int tw_paint_window_content(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr || is_empty(window->interior())) {
        return -1;
    }
    // The buffer must be at least as large as the visible part, since std::clamp needs a lower
    // limit no greater than the upper. With 50 rows of which 10 are visible, a view at row 45
    // moves back to 40.
    window->view_row = std::clamp(window->view_row, 0, window->buffer_rows - window->visible_height());
    window->view_col = std::clamp(window->view_col, 0, window->buffer_cols - window->visible_width());
    const cell_rect interior = window->interior();
    for (int i = 0; i < window->visible_height(); ++i) {
        tw_move_memory(row_of(tw.tw_shadow_screen, interior.top + i, interior),
                       cells_from(*window, window->view_row + i, window->view_col), window->visible_width());
    }
    return 0;
}

void tw_paint_border_and_title(tw_system& tw, int w, int style) {
    const tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return;
    }
    // The window keeps its border style in a bit field of its flags.
    const int own_style = (window->flags & tw_flag_border_style) >> tw_border_style_shift;
    const tw_line_chars& lines = tw_line_chars_of(style == -1 ? own_style : style);
    const cell_rect frame = window->outer();
    for_each_outline_cell(frame, [&](int row, int col) {
        tw.tw_shadow_screen.at(row, col) = make_cell(outline_char(lines, frame, row, col), window->border_attr);
    });
    paint_title(tw.tw_shadow_screen, *window);
}

void tw_paint_window(tw_system& tw, int w) {
    // A result of 0 also proves that the window is open, so its record can be read without another
    // test.
    if (tw_paint_window_content(tw, w) == 0 && record_of(tw, w).has(tw_flag_border)) {
        tw_paint_border_and_title(tw, w, -1);
    }
}

void tw_repaint_all_windows(tw_system& tw) {
    tw_repaint_other_windows(tw, 0);  // the base window is never stacked
}

// Leaves out `w` but does not remove it: its old cells stay in the shadow screen until the
// background is restored there or another window covers them.
void tw_repaint_other_windows(tw_system& tw, int w) {
    for (const int stacked : stacked_windows(tw)) {
        if (stacked != w && find_shown(tw, stacked) != nullptr) {
            tw_paint_window(tw, stacked);
        }
    }
}

bool tw_cell_uncovered(tw_system& tw, int w, int row, int col) {
    if (!tw.tw_overlap_test) {
        return true;
    }
    const std::span<int> stack = stacked_windows(tw);
    // Runs from the top of the stack down to `w`. If `w` is not stacked, as with the base window,
    // every shown window of the stack counts as lying above it.
    for (auto stacked = stack.rbegin(); stacked != stack.rend() && *stacked != w; ++stacked) {
        const tw_window* above = find_shown(tw, *stacked);
        if (above != nullptr && contains(above->outer(), row, col)) {
            return false;
        }
    }
    return true;
}

void tw_refresh_rect(tw_system& tw, cell_rect area) {
    area = overlap(area, whole_screen);
    // While writes are suspended the shadow screen keeps the changes, and a later refresh of the
    // area shows them.
    if (tw.tw_suspend_screen_writes || is_empty(area)) {
        return;
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        tw_write_screen_cells(tw, row, area.left, row_of(tw.tw_shadow_screen, row, area));
    }
}

void tw_refresh_window_rect(tw_system& tw, int w) {
    if (const tw_window* window = find_open(tw, w)) {
        tw_refresh_rect(tw, window->outer());
    }
}

void tw_refresh_window_rect_upward(tw_system& tw, int w) {
    if (const tw_window* window = find_open(tw, w)) {
        for (int row = window->bottom; row >= window->top; --row) {
            tw_refresh_rect(tw, {row, window->left, row, window->right});
        }
    }
}

void tw_update_window(tw_system& tw, int w) {
    if (find_shown(tw, w) != nullptr) {
        // Painting `w` alone would put it over the windows above it. Its rectangle is enough for
        // the refresh, because a change to its content shows nowhere else.
        tw_repaint_all_windows(tw);
        tw_refresh_window_rect(tw, w);
    }
}

void tw_draw_frame_outline(tw_system& tw, cell_rect frame, int attribute) {
    for_each_outline_cell(frame, [&](int row, int col) {
        const cell line = make_cell(outline_char(tw_border_chars[tw_style_single], frame, row, col), attribute);
        tw_write_screen_cells(tw, row, col, {&line, 1});
    });
}

int tw_erase_frame_outline(tw_system& tw, cell_rect frame) {
    // A frame reaching past the right or bottom of the screen is accepted and clipped. It has to
    // be the frame that was drawn, or parts of the outline remain.
    if (frame.top < 0 || frame.left < 0 || is_empty(frame)) {
        return -1;
    }
    for_each_outline_cell(frame, [&](int row, int col) {
        tw_write_screen_cells(tw, row, col, {&tw.tw_shadow_screen.at(row, col), 1});
    });
    return 0;
}

}  // namespace drills
