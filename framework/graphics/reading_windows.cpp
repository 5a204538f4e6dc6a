// The graphics edition's help and solution windows.

#include "display/graphics/pager.h"
#include "display/graphics/renderer.h"
#include "display/graphics/windows.h"
#include "framework/graphics/geometry.h"
#include "framework/graphics/graphics_edition.h"
#include "platform/keys.h"

namespace drills {

void graphics_edition::status_help_keys() {
    write_status_line(display_, "Use [PgUp], [PgDn], and arrow keys to move the text. Press [Esc] to exit Help.");
}

void graphics_edition::status_solution_keys() {
    write_status_line(display_, "PgUp, PgDn, arrow keys - move text. Esc - return to problem session. F1 - Help.");
}

void graphics_edition::show_help_window(int level) {
    const line_list& current_help_pages = subject_.help_pages[level];
    status_help_keys();
    // The covered part of the screen is saved here and put back after Esc, so help can open over a
    // problem or a solution alike.
    const window_rect help_window =
        open_saved_window(display_, help_window_cells(layout_.help_left), " Help Window ", window_style::reading);
    // `view` lives outside the loop, so each scroll goes on from where the text stands.
    line_view view = show_line_page(display_, help_window, 0, current_help_pages);
    for (int key = get_key(); key != key_escape; key = get_key()) {
        if (is_paging_key(key)) {
            scroll_line_pages(display_, help_window, key, current_help_pages, view);
        } else {
            beep();
        }
    }
    close_saved_window(display_, help_window);
}

// Makes `main_window_` the solution screen's window but leaves the saved state of the problem
// screen alone.
void graphics_edition::draw_solution_screen(int level, int i, const posed_problem& posed) {
    const int box_right = subject_.layout.box_right;
    const text_place& place = layout_.text_position[level];
    // A layout may give the problem text a separate column for this screen, one per level. Without
    // it the text keeps its column from the problem screen.
    const int column = layout_.solution_text_column ? (*layout_.solution_text_column)[level] : place.column;

    main_window_ = open_window(display_, main_window_cells, subject_.layout.title, window_style::full_screen);
    const window_rect box =
        open_window(display_, solution_box_cells(box_right), problem_caption(i), window_style::problem);
    write_text_at(display_, place.line_type, box, column, place.row, posed.problem_text, window_style::problem);
    // Starts one column past the box's right edge, so the introduction stands beside the problem.
    write_lines(main_window_, solution_introduction(box_right + 1), window_style::full_screen);
}

// On Esc the solution is still on the screen. Its windows are opened without saving what they
// cover, so the problem screen does not come back by itself.
void graphics_edition::show_solution(int level, int i, const posed_problem& posed) {
    draw_solution_screen(level, i, posed);
    const window_rect solution_window =
        open_window(display_, solution_window_cells, " Step-by-Step Solution ", window_style::reading);
    const window_rect solution_clip_rect = content_of(display_, solution_window);
    // Worked out once and kept for the whole loop, because each scroll draws from the same lines.
    const line_list solution_lines = posed.explain(posed);
    line_view view = show_line_page(display_, solution_window, 0, solution_lines);
    status_solution_keys();
    for (int key = get_key(); key != key_escape; key = get_key()) {
        if (key == key_f1) {
            // Opens over the solution and returns here on its own Esc, which does not end this
            // loop.
            show_help_window(level);
        } else if (layout_.paged_solution && is_paging_key(key)) {
            // Scrolling is confined to the inside of the window, to spare its frame. The clip is
            // then widened to the whole screen again, because help and the status line draw
            // outside this window.
            kernel_set_clip(display_.kernel, solution_clip_rect);
            scroll_line_pages(display_, solution_window, key, solution_lines, view);
            kernel_set_clip(display_.kernel, display_.screen_window);
        } else {
            beep();
        }
    }
}

}  // namespace drills
