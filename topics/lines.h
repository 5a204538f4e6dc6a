#pragma once

#include "display/line_record.h"
#include "topics/formulas.h"

namespace drills {

// The lines of help texts and worked solutions. Each takes its column, its line, and the pieces of its text.

text_line_record plain_line(int column, int line, const auto&... pieces) {
    return {line_kind::plain, column, line, join(pieces...)};
}

text_line_record formula_line(int column, int line, const auto&... pieces) {
    return {line_kind::formula, column, line, join(pieces...)};
}

/// Its numerators reach into the line above, which should stay empty.
text_line_record fraction_line(int column, int line, const auto&... pieces) {
    return {line_kind::fraction, column, line, join(pieces...)};
}

/// "See also examples in your textbook."
text_line_record see_textbook(int column, int line);

/// Lines that several levels or types share, and more lines, in the order of their line numbers.
line_list merged(line_list lines, const line_list& more_lines);

/// Ends every page that the lines reach into with "more..." or, the last one, with "end...".
line_list with_page_marks(const line_list& lines, int lines_per_page, int mark_column);

/// Pages for the graphics edition's help window.
line_list help_screens(const line_list& lines, int mark_column = 39);

/// Pages for the graphics edition's solution window: the steps, then the pointer to the textbook.
line_list worked_solution(const line_list& steps, int textbook_line = 9);

}  // namespace drills
