/*
 * Shows a long list of typeset lines in a window, a page at a time or moved by single lines. A
 * `line_view` remembers which lines and records are in sight, and each move needs the view that
 * the last one left. A step of one line shifts the pixels and redraws only the records at the
 * edge, while a page turn clears the window and draws afresh. The list has to be in ascending
 * order of line, because the searches stop at the first record past the page.
 */
#include "display/graphics/pager.h"

#include "display/graphics/renderer.h"
#include "display/graphics/windows.h"
#include "platform/keys.h"

namespace drills {
namespace {

// Two rows of the window's height are not used for text: 280 pixels with cells of 14 make 20 rows
// and 18 lines.
int lines_per_page(const graphics_display& display, const window_rect& window) {
    return (window.bottom - window.top + 1) / display.cell_height - 2;
}

window_rect scroll_rect(const graphics_display& display, const window_rect& window) {
    window_rect content = content_of(display, window);
    // Keeps the last column of pixels out of both scrolling and erasing.
    --content.right;
    return content;
}

void draw_record(graphics_display& display, const window_rect& window, const text_line_record& record,
                 const line_view& view) {
    // The row counts from the top of the view and may lie just outside it; the clip then cuts off
    // what does not reach in.
    write_text_at(display, record.line_type, window, record.column, record.line - view.first_line, record.text,
                  window_style::reading);
}

void move_view(graphics_display& display, const window_rect& window, int by_lines, line_view& view) {
    view.first_line += by_lines;
    view.last_line += by_lines;
    view.page = view.first_line / lines_per_page(display, window);
    kernel_scroll_rect(display.kernel, scroll_rect(display, window), 0, -by_lines * display.cell_height);
}

// The view has already moved when the records are compared with it, so `first_record` goes on once
// its line lies above the new top.
void line_down(graphics_display& display, const window_rect& window, const line_list& lines, line_view& view) {
    move_view(display, window, 1, view);
    if (lines[view.first_record].line < view.first_line) {
        ++view.first_record;
    }
    draw_record(display, window, lines[view.last_record], view);  // the window's edge cut off the tips of its radicals
    // Drawn even while its line is still out of view: a numerator or an overbar may reach in already.
    if (const std::size_t next = view.last_record + 1; next < lines.size()) {
        draw_record(display, window, lines[next], view);
        // Only a record whose line has come into view becomes the last; one drawn early is drawn
        // again on a later step.
        if (lines[next].line == view.last_line) {
            view.last_record = next;
        }
    }
}

void line_up(graphics_display& display, const window_rect& window, const line_list& lines, line_view& view) {
    move_view(display, window, -1, view);
    if (lines[view.last_record].line > view.last_line) {
        --view.last_record;
    }
    draw_record(display, window, lines[view.first_record], view);  // its upper part was cut off by the window's edge
    // The line uncovered at the top may be blank, and then `first_record` stays.
    if (view.first_record > 0 && lines[view.first_record - 1].line == view.first_line) {
        draw_record(display, window, lines[--view.first_record], view);
    }
}

line_view turn_to_page(graphics_display& display, const window_rect& window, int page, const line_list& lines) {
    // `show_line_page` does not clear anything itself, and the erasing uses the background that
    // `scroll_line_pages` has set.
    kernel_erase_rect(display.kernel, scroll_rect(display, window));
    return show_line_page(display, window, page, lines);
}

}  // namespace

line_view show_line_page(graphics_display& display, const window_rect& window, int page, const line_list& lines) {
    const int length = lines_per_page(display, window);
    line_view view{.first_line = length * page, .last_line = length * (page + 1) - 1, .page = page};
    while (view.first_record < lines.size() && lines[view.first_record].line < view.first_line) {
        ++view.first_record;
    }
    for (std::size_t i = view.first_record; i < lines.size() && lines[i].line <= view.last_line; ++i) {
        draw_record(display, window, lines[i], view);
        view.last_record = i;
    }
    return view;
}

bool is_paging_key(int key) {
    return key == key_up || key == key_down || key == key_page_up || key == key_page_down;
}

void scroll_line_pages(graphics_display& display, const window_rect& window, int key, const line_list& lines,
                       line_view& view) {
    const int length = lines_per_page(display, window);
    const bool at_start = view.first_line == 0;
    const bool at_end = view.last_line == page_count(lines, length) * length - 1;
    // The strip that a scroll uncovers and an erased page both take this colour.
    kernel_set_background(display.kernel, display.colours(window_style::reading).content_background);
    if (key == key_down && !at_end) {
        line_down(display, window, lines, view);
    } else if (key == key_up && !at_start) {
        line_up(display, window, lines, view);
    } else if (key == key_page_down && !at_end) {
        view = turn_to_page(display, window, view.page + 1, lines);
    } else if (key == key_page_up && !at_start) {
        view = turn_to_page(display, window, (view.first_line - 1) / length, lines);
    } else if (is_paging_key(key)) {
        beep(display);
    }
}

}  // namespace drills
