#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/line_record.h"

namespace drills {

/// What a check found wrong, in words; nothing if all is well.
using faults = std::vector<std::string>;

inline void append(faults& found, const faults& more) {
    found.insert(found.end(), more.begin(), more.end());
}

inline bool contains(std::string_view text, std::string_view words) {
    return text.find(words) != std::string_view::npos;
}

/// Picks the lines that hold some words.
inline auto says(const std::string& words) {
    return [words](const text_line_record& record) { return contains(record.text, words); };
}

struct equality {
    std::string left;
    std::string right;
    /// The line that the equals sign stands on.
    int line = 0;
};

/// The stretches of mathematics in a line. A word is prose unless it is made of `letters` alone.
std::vector<std::string> formulas_in(std::string_view text, std::string_view letters);

/// Every equals sign of a text with what stands on its two sides. A line that begins with one goes on from the last
/// formula that began a line or ended in an equals sign.
std::vector<equality> equalities_in(const line_list& lines, std::string_view letters);

}  // namespace drills
