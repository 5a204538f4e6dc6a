// The text edition's help and solution windows: the whole text lies in the window's buffer, and the view moves over it.

#include "display/text/lifecycle.h"
#include "display/text/output.h"
#include "display/text/view.h"
#include "framework/text/geometry.h"
#include "framework/text/text_edition.h"

namespace drills {

void text_edition::status_help_keys() {
    if (layout_.help.home_and_end) {
        write_status({{1, "Use"},
                      {5, "PgUp, PgDn, Home, End, ↑, ↓", true},
                      {33, "to move the text. Press "},
                      {57, "Esc", true},
                      {61, "to exit Help."}});
    } else {
        write_status({{1, "Use [PgUp],[PgDn], ↑, and ↓ to move the text. Press [Esc] to exit Help."}});
    }
}

void text_edition::status_solution_keys() {
    write_status({{0, "[PgUp],[PgDn],↑,↓ - move text,[Esc] - return to the problem session,[F1] - help."}});
}

// Opens a window whose buffer holds whole pages: the solution area, rows 8 to 21, has 21 - 8 - 1 =
// 12 rows inside its border, so two pages make 24. The callers show the window and later close it
// by the number returned.
int text_edition::open_reading_window(cell_rect area, std::string_view title, const line_list& lines) {
    const int page_rows = area.bottom - area.top - 1;
    const int total_rows = page_count(lines, page_rows) * page_rows;
    const int window = open_window(area, title, tw_border_double, scheme::reading, total_rows);
    for (const text_line_record& record : lines) {
        if (record.emphasis == line_emphasis::none) {
            tw_print_at(tw_, record.line, record.column, record.text);
        } else {
            // Labels share the frame's attribute; other emphasis is shown in reverse.
            const int attr = record.emphasis == line_emphasis::label ? frame_attr_ : reverse_attr;
            tw_print_at_attr(tw_, record.line, record.column, record.text, attr);
        }
    }
    // Scrolling up by the full buffer height brings the view to the first row, wherever it stood.
    tw_scroll_view(tw_, window, tw_up, total_rows);
    return window;
}

/// False for a key that does not move the text. At either end the text just stays, without a bell.
bool text_edition::scroll_reading_window(int window, int key, bool home_and_end) {
    const tw_window& record = tw_.tw_window_table.at(static_cast<std::size_t>(window));
    int rows = 0;
    if (key == key_up || key == key_down) {
        rows = 1;
    } else if (key == key_page_up || key == key_page_down) {
        rows = record.visible_height();
    } else if (home_and_end && (key == key_home || key == key_end)) {
        // At least as far as the view can move, so Home and End reach their end from anywhere; the
        // scrolling stops at the edge.
        rows = record.buffer_rows;
    } else {
        return false;
    }
    const bool upwards = key == key_up || key == key_page_up || key == key_home;
    tw_scroll_view(tw_, window, upwards ? tw_up : tw_down, rows);
    return true;
}

int text_edition::build_help_pages(int level) {
    return open_reading_window(layout_.help.help_window, " Help Screen ", subject_.help_pages[level]);
}

// Takes keys until Esc. Nothing here puts the caller's status line back, so the key loops that
// open help write their own again where they need it.
void text_edition::show_help_window(int level) {
    const int help_window = build_help_pages(level);
    tw_show_window(tw_, help_window);
    status_help_keys();
    for (int key = get_key(); key != key_escape; key = get_key()) {
        if (!scroll_reading_window(help_window, key, layout_.help.home_and_end)) {
            beep();
        }
    }
    tw_close_window(tw_, help_window);
}

int text_edition::open_solution_screen(int level, int i, const posed_problem& posed) {
    const solution_screen_layout& look = layout_.solution;
    const int screen = open_window(main_window_area, subject_.layout.title, tw_border_single, scheme::full_screen);
    print_lines(solution_introduction(look.introduction_column));
    const std::string caption = problem_caption(i);
    // Unless the layout keeps the padding, the caption loses its first and last characters, so it
    // must not be empty.
    draw_problem_box(solution_box_area(look.box_right),
                     look.padded_caption ? caption : caption.substr(1, caption.size() - 2), look.text_column[level],
                     posed.problem_text);
    tw_show_window(tw_, screen);
    return screen;
}

// Lays the solution window over a full screen showing the problem, whose box in rows 1 to 5 stays
// visible above the window's top row, 8. `posed.explain` must be set, since it is called to make
// the text.
void text_edition::show_solution(int level, int i, const posed_problem& posed) {
    const int screen = open_solution_screen(level, i, posed);
    const int solution_window =
        open_reading_window(solution_window_area, " Step-by-Step Solution: ", posed.explain(posed));
    status_solution_keys();
    tw_show_window(tw_, solution_window);
    // Enter counts as Page Down here, and Home and End work whatever the help layout says. Other
    // keys that do not move the text beep.
    for (int key = get_key(); key != key_escape; key = get_key()) {
        if (key == key_f1) {
            show_help_window(level);
            if (layout_.solution.restores_status) {
                status_solution_keys();
            }
        } else if (!scroll_reading_window(solution_window, key == key_enter ? key_page_down : key, true)) {
            beep();
        }
    }
    // Closed in the reverse order of opening: the solution first, then the screen beneath it.
    tw_close_window(tw_, solution_window);
    tw_close_window(tw_, screen);
    if (layout_.solution.clears_screen) {
        tw_clear_screen(tw_);
    }
}

}  // namespace drills
