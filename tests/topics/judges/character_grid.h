#pragma once

#include "display/line_record.h"

namespace drills {

/// The character that a number line ends in.
constexpr char arrow_head = '\x10';

/// Reads the text edition's pages as a student does: one line for each row that is not empty, starting at column 0,
/// with radicals and stacked fractions turned into mark-up. Throws `unreadable_formula` where they are out of line.
line_list read_grid(const line_list& lines);

/// What follows the colon of "Answer:" or "Example:".
std::string announced(const text_line_record& row);

}  // namespace drills
