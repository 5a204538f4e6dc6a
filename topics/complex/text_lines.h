#pragma once

#include "framework/topic_layout.h"
#include "topics/lines.h"

namespace drills {

// The text edition's help texts and worked solutions. All their lines are plain, and several may share a row.

/// Names the step that it stands beside.
text_line_record label_line(int column, int line, const auto&... pieces) {
    return {line_kind::plain, column, line, join(' ', pieces..., ' '), line_emphasis::label};
}

text_line_record reverse_line(int column, int line, const auto&... pieces) {
    return {line_kind::plain, column, line, join(pieces...), line_emphasis::reverse};
}

inline line_list solution_pages(const line_list& lines) {
    return with_page_marks(lines, solution_page_lines, 60);
}

/// The page marks stand as far right as the window allows.
inline line_list help_window_pages(const line_list& lines, const help_window_layout& window = {}) {
    constexpr int longest_mark = sizeof "more..." - 1;
    return with_page_marks(lines, window.help_page_rows(), window.help_page_columns() - longest_mark);
}

}  // namespace drills
