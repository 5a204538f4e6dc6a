/*
 * Combines lists of positioned lines and adds page marks. Both kinds of line go in through
 * set_line_record, and the callers' lists stay unchanged.
 */
#include "topics/lines.h"

#include "framework/topic_layout.h"

namespace drills {

text_line_record see_textbook(int column, int line) {
    return plain_line(column, line, "See also examples in your textbook.");
}

// The first list is taken by value, so a caller can move it in or keep its own.
line_list merged(line_list lines, const line_list& more_lines) {
    for (const text_line_record& record : more_lines) {
        set_line_record(lines, record);
    }
    return lines;
}

line_list with_page_marks(const line_list& lines, int lines_per_page, int mark_column) {
    line_list marked = merged({}, lines);
    // Counted before marks are added, so they cannot add pages.
    const int pages = page_count(marked, lines_per_page);
    for (int page = 1; page <= pages; ++page) {
        // Rows count from 0: pages of 20 lines get their marks on rows 19 and 39.
        set_line_record(marked,
                        plain_line(mark_column, page * lines_per_page - 1, page < pages ? "more..." : "end..."));
    }
    return marked;
}

line_list help_screens(const line_list& lines, int mark_column) {
    return with_page_marks(lines, help_screen_lines, mark_column);
}

line_list worked_solution(const line_list& steps, int textbook_line) {
    return with_page_marks(merged(steps, {see_textbook(5, textbook_line)}), solution_page_lines, 64);
}

}  // namespace drills
