#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "display/markup.h"

namespace drills {

/// How a text screen sets a line off from the others.
enum class line_emphasis {
    none,
    label,    ///< in the colours of the frames
    reverse,  ///< black on light grey on every display
};

/// One line of a help text or of a worked solution.
struct text_line_record {
    line_kind line_type = line_kind::plain;
    int column = 0;
    /// Counted from 0 through all pages.
    int line = 0;
    std::string text;
    line_emphasis emphasis = line_emphasis::none;
};

/// Sorted by line. The last line of every page holds "more..." or "end...".
using line_list = std::vector<text_line_record>;

/// Adds a record behind those of its own and of earlier lines.
inline void set_line_record(line_list& lines, text_line_record record) {
    const auto place = std::ranges::upper_bound(lines, record.line, {}, &text_line_record::line);
    lines.insert(place, std::move(record));
}

inline int page_count(const line_list& lines, int lines_per_page) {
    return lines.empty() ? 1 : lines.back().line / lines_per_page + 1;
}

}  // namespace drills
