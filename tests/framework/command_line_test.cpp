/*
 * Checks the way from the words of a command line to a session's start, and the exit status and
 * error text when that way fails. Status 2 goes with a command line that is refused, status 1 with
 * a failure once the program runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "display/graphics/graphics_display.h"
#include "framework/program.h"
#include "tests/support/scripted_console.h"

namespace drills {
namespace {

using words = std::vector<std::string>;

TEST(command_line, the_name_is_cut_to_ten_characters_of_the_code_page) {
    // The tab and the Cyrillic letter become a question mark each, and é is one character although
    // UTF-8 needs two bytes for it. The cut comes after that: ten characters end at "Wilh".
    const command_line start = read_command_line(words{"Zoé\tЖ Wilhelmina", "9", "32767"});
    EXPECT_EQ(start.student_name, "Zo\x82?? Wilh");
    EXPECT_EQ(start.level, 9);
    EXPECT_EQ(start.problem_set_number, 32767);
}

TEST(command_line, a_bad_one_is_explained_before_anything_is_played) {
    // The last number is 2^64 + 1, which would wrap round to the valid set 1 in 64-bit arithmetic.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"bin/drill", "Ann", "1"}, "three arguments are needed"},
        {{"bin/drill", "Ann", "1", "1", "1"}, "three arguments are needed"},
        {{"bin/drill", "Ann", "0", "1"}, "LEVEL must be at least 1"},
        {{"bin/drill", "Ann", "2x", "1"}, "LEVEL must be a whole number"},
        {{"bin/drill", "Ann", "1", ""}, "SET must be a whole number"},
        {{"bin/drill", "Ann", "1", "0"}, "SET must be from 1 to 32767"},
        {{"bin/drill", "Ann", "1", "32768"}, "SET must be from 1 to 32767"},
        {{"bin/drill", "Ann", "1", "18446744073709551617"}, "SET must be from 1 to 32767"},
    };
    for (const auto& [line, complaint] : cases) {
        std::ostringstream errors;
        // The callback is the program proper, so reaching it at all is a failure.
        EXPECT_EQ(run_program(line, errors, [](const command_line&) { ADD_FAILURE(); }), 2);
        EXPECT_EQ(errors.str(), "drill: " + complaint + "\nusage: drill NAME LEVEL SET\n");
    }
}

TEST(program, running_out_of_memory_is_a_failure) {
    std::ostringstream errors;
    const int status = run_program(std::vector{"drill", "Ann", "1", "1"}, errors, [](const command_line&) {
        scripted_console console;
        graphics_display display = start_graphics(console, {});
        stop_graphics(display, stop_reason::insufficient_memory);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors.str(), "\nInsufficient Memory\n");
}

}  // namespace
}  // namespace drills
