/*
 * Draws boxes and lines from line characters and recolours cells that are already written. Boxes
 * go out through the cursor and the character output, so they land wherever text would.
 * Recolouring changes the window's buffer directly, then repaints the shadow screen and sends one
 * row of it to the display. The selection bar is such a recolouring of a whole row, and it leaves
 * the cursor moved to that row.
 */
#include "display/text/boxes.h"

#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/window_buffer.h"

namespace drills {
namespace {

/// Black on light grey, which a monochrome display shows as reverse video.
constexpr int selection_bar_attr = 0x70;

// A box of one row is tested for first, so a single cell becomes a horizontal line character.
void draw_lines(tw_system& tw, cell_rect box, const tw_line_chars& lines, int attribute) {
    const auto put = [&](char line, int count = 1) {
        for (int i = 0; i < count; ++i) {
            tw_put_char_attr(tw, static_cast<unsigned char>(line), attribute);
        }
    };
    const auto put_at = [&](int row, int col, char line) {
        tw_set_cursor(tw, row, col);
        put(line);
    };
    const auto put_edge = [&](int row, char left_corner, char right_corner) {
        put_at(row, box.left, left_corner);
        // The corners take two columns: a box from column 10 to 19 gets 8 characters between them.
        put(lines.horizontal, width_of(box) - 2);
        put(right_corner);
    };

    tw_set_cursor(tw, box.top, box.left);
    if (box.top == box.bottom) {
        put(lines.horizontal, width_of(box));
    } else if (box.left == box.right) {
        for (int row = box.top; row <= box.bottom; ++row) {
            put_at(row, box.left, lines.vertical);
        }
    } else {
        put_edge(box.top, lines.top_left, lines.top_right);
        for (int row = box.top + 1; row < box.bottom; ++row) {
            put_at(row, box.left, lines.vertical);
            put_at(row, box.right, lines.vertical);
        }
        put_edge(box.bottom, lines.bottom_left, lines.bottom_right);
    }
}

void recolour_line(tw_system& tw, const tw_window& current, int row, int attribute) {
    tw_set_cursor(tw, row, 0);
    tw_set_cell_attributes(tw, tw.tw_current_window, attribute, current.buffer_cols);
}

}  // namespace

int tw_draw_box(tw_system& tw, cell_rect box, int style, int attribute) {
    if (attribute == tw.tw_default_attr) {
        attribute = plain_text_attr(tw, tw.tw_current_window);
    }
    {
        // Keeps the cursor from being synced for each character. The block ends before the last
        // tw_set_cursor, so that call runs under the former setting.
        const scoped_switch no_sync(tw.tw_cursor_sync, false);
        draw_lines(tw, bounded(box), tw_line_chars_of(style), attribute);
    }
    tw_set_cursor(tw, tw.tw_cursor_row, tw.tw_cursor_col);
    return 0;
}

void draw_titled_box(tw_system& tw, cell_rect box, int style, int frame_attr, int fill_attr, std::string_view title) {
    box = bounded(box);
    tw_draw_box(tw, box, style, frame_attr);
    // A box 20 wide with a title of 5 has 15 to spare, so the title starts 7 columns from the left
    // side. It is printed after the box, whose top edge would otherwise overwrite it.
    const int spare = width_of(box) - static_cast<int>(title.size());
    tw_print_at_attr(tw, box.top, box.left + spare / 2, title, frame_attr);
    tw_fill_window_rect(tw, tw.tw_current_window, {box.top + 1, box.left + 1, box.bottom - 1, box.right - 1},
                        fill_attr);
}

int tw_set_cell_attributes(tw_system& tw, int w, int attribute, int n) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    const std::span<cell> rest = cells_from_cursor(*window);
    // Keeps a negative count from reaching first() and a long one from running past the buffer's
    // end.
    n = std::clamp(n, 0, static_cast<int>(rest.size()));
    for (cell& recoloured : rest.first(as_size(n))) {
        recoloured = make_cell(recoloured.character, attribute);
    }
    if (window->is_shown()) {
        tw_repaint_all_windows(tw);
        const cell_position at = cursor_on_screen(*window);
        // One row only: 5 cells from column 10 give columns 10 to 14, cut off at the interior. All
        // windows are repainted beforehand, so that those lying above stay on top.
        tw_refresh_rect(tw, overlap({at.row, at.col, at.row, at.col + n - 1}, window->interior()));
    }
    if (window->has(tw_flag_cursor) && tw.tw_cursor_sync) {
        tw_sync_window_cursor(tw, tw.tw_current_window);
    }
    return 0;
}

void highlight_line(tw_system& tw, int row) {
    if (const tw_window* current = find_open(tw, tw.tw_current_window)) {
        recolour_line(tw, *current, row, selection_bar_attr);
    }
}

// The whole row gets the window's text attribute; colours that single cells had before the bar are
// not brought back.
void unhighlight_line(tw_system& tw, int row) {
    if (const tw_window* current = find_open(tw, tw.tw_current_window)) {
        recolour_line(tw, *current, row, current->text_attr);
    }
}

}  // namespace drills
