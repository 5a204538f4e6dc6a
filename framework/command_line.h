#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace drills {

/// Who starts where.
struct command_line {
    /// Code page 437, at most 10 characters.
    std::string student_name;
    int level = 1;
    int problem_set_number = 1;
};

/// Says what is wrong with the arguments.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads NAME LEVEL SET, or throws `usage_error`.
command_line read_command_line(std::span<const std::string> arguments);

}  // namespace drills
