/*
 * Turns exactly three arguments into a checked `command_line` and throws `usage_error` at the
 * first test that fails, so a caller gets values in range or nothing.
 */
#include "framework/command_line.h"

#include "framework/numbers.h"
#include "framework/per_level.h"
#include "platform/code_page.h"

namespace drills {
namespace {

constexpr std::size_t longest_name = 10;
constexpr int highest_set_number = 32767;

// Blanks before the number pass, but nothing may follow it: " 12" gives 12, while "12a" throws. A
// number too large for an int arrives held at the limit, so the range check on SET still refuses
// it.
int read_number(const std::string& what, const std::string& text) {
    const std::optional<leading_number> number = read_leading_number(text);
    if (!number || !number->is_whole_text) {
        throw usage_error(what + " must be a whole number");
    }
    return number->value;
}

}  // namespace

command_line read_command_line(std::span<const std::string> arguments) {
    if (arguments.size() != 3) {
        throw usage_error("three arguments are needed");
    }
    command_line start{.student_name = from_utf8(arguments[0]).substr(0, longest_name),
                       .level = read_number("LEVEL", arguments[1]),
                       .problem_set_number = read_number("SET", arguments[2])};
    if (start.level < first_level) {
        throw usage_error("LEVEL must be at least 1");
    }
    if (start.problem_set_number < 1 || start.problem_set_number > highest_set_number) {
        throw usage_error("SET must be from 1 to " + std::to_string(highest_set_number));
    }
    return start;
}

}  // namespace drills
