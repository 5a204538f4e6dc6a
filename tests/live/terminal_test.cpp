// The real text programs in a real terminal, without a display and without LANG.

#include <gmock/gmock.h>

#include <csignal>

#include "tests/live/live_program.h"

namespace drills {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs the program between two looks at the terminal's modes, and keeps its process number and exit status.
constexpr const char* wrapper = R"(
    trap : INT
    echo before the program
    stty -g >modes_before
    sh -c 'echo $$ >process; exec "$0" "$@" Ann 1 7' "$0" "$@"
    status=$?
    stty -g >modes_after
    echo $status >status
    exec sleep 600)";

// Each test has a tmux server of its own, whose socket lies in the test's directory beside the
// files of the wrapper and the program. The wrapper's `trap : INT` lets its shell outlive Ctrl+C,
// while the program still starts with the default action for it.
class in_a_terminal : public testing::Test {
protected:
    // Not through `tmux`, which throws when the command fails: one test has already killed the
    // server by now, and an exception must not leave a destructor.
    ~in_a_terminal() override { child_process(tmux_command({"kill-server"})).exit_status(); }

    void start(const std::string& program, const std::string& rows = "25",
               const std::vector<std::string>& settings = {"TERM=xterm-256color"}) {
        // The ";" words separate tmux commands within one call. The status line is switched off
        // before the session exists, so that the program gets all `rows`. "env" becomes the
        // wrapper's `$0` and the rest its arguments, so what finally runs is, for example, `env
        // TERM=xterm-256color .../complex_numbers Ann 1 7`.
        std::vector<std::string> words{"start-server",   ";",  "set", "-g",    "status", "off", ";",
                                       "new-session",    "-d", "-x",  "80",    "-y",     rows,  "-c",
                                       directory.path(), "sh", "-c",  wrapper, "env"};
        words.insert(words.end(), settings.begin(), settings.end());
        words.push_back(binary_of(program));
        tmux(words);
    }

    std::vector<std::string> tmux_command(const std::vector<std::string>& words) const {
        // With /dev/null for a configuration, the user's own tmux settings cannot change the
        // outcome.
        std::vector<std::string> command{"tmux", "-u", "-f", "/dev/null", "-S", directory.path() / "socket"};
        command.insert(command.end(), words.begin(), words.end());
        return command;
    }

    std::string tmux(const std::vector<std::string>& words) const { return output_of(tmux_command(words)); }

    void press(std::vector<std::string> keys) const {
        keys.insert(keys.begin(), "send-keys");
        tmux(keys);
    }

    testing::AssertionResult shows(const std::string& words) const {
        return comes_to_show([this] { return tmux({"capture-pane", "-p"}); }, words);
    }

    // The inner shell writes its own number and then execs, so this is the number of the program
    // itself. Call it after something has shown, when the file is sure to be there.
    pid_t process() const { return std::stoi(directory.read("process")); }

    void expect_a_clean_end(const std::string& rec, const std::string& status = "0") const {
        // The wrapper writes `status` last, and its newline shows that it is complete. After that
        // the other files can be read without waiting.
        ASSERT_TRUE(eventually([this] { return directory.read("status").ends_with('\n'); }));
        EXPECT_EQ(directory.read("status"), status + "\n");
        EXPECT_EQ(directory.read("rec"), rec);
        EXPECT_EQ(directory.read("modes_after"), directory.read("modes_before"));
        EXPECT_TRUE(shows("before the program"));
        // The cursor is visible, the alternate screen has been left and the keypad is back in its
        // normal mode.
        EXPECT_EQ(tmux({"display", "-p", "#{cursor_flag} #{alternate_on} #{keypad_flag}"}), "1 0 0\n");
    }

    scratch_directory directory;
};

TEST_F(in_a_terminal, a_set_is_played_through_to_its_files) {
    start("quadratic_inequalities", "25", {"TERM=tmux-256color"});
    ASSERT_TRUE(shows("When ready, press [Enter]."));
    EXPECT_TRUE(shows("┌────── Problem 1 ──────┐"));
    EXPECT_TRUE(falls_asleep(process()));
    press({"F1", "NPage"});
    ASSERT_TRUE(shows("x² > 4"));
    press({"Escape"});
    ASSERT_TRUE(shows("When ready"));
    press({"Enter", "Down", "Enter", "Up", "KPEnter", "Enter"});  // typed ahead, while the windows open and close
    ASSERT_TRUE(shows(", Ann"));
    press({"Escape", "Escape"});
    expect_a_clean_end("1 7 6 7");
    EXPECT_EQ(directory.read("record"), "topic 6.7, 18 problems, level 1\n");
}

TEST_F(in_a_terminal, one_that_is_too_small_is_asked_to_grow) {
    // One row short of the 25 that are needed. Later the width falls one column short, in the
    // middle of the session.
    start("complex_numbers", "24");
    ASSERT_TRUE(shows("Please enlarge the terminal to 80 x 25."));
    tmux({"resize-window", "-x", "90", "-y", "30"});
    ASSERT_TRUE(shows("Problem Set #7"));
    tmux({"resize-window", "-x", "79", "-y", "30"});
    ASSERT_TRUE(shows("It is 79 x 30 now."));
    press({"C-c"});
    expect_a_clean_end("1 7 6 5");
}

TEST_F(in_a_terminal, the_end_of_input_key_ends_the_session) {
    start("complex_quadratics");
    ASSERT_TRUE(shows("When ready"));
    press({"F1", "C-d"});
    expect_a_clean_end("1 7 6 6");
}

TEST_F(in_a_terminal, a_stop_signal_ends_the_session) {
    start("complex_quadratics");
    ASSERT_TRUE(shows("When ready"));
    kill(process(), SIGTERM);
    expect_a_clean_end("1 7 6 6");
}

TEST_F(in_a_terminal, losing_it_keeps_the_students_place) {
    start("complex_numbers");
    ASSERT_TRUE(shows("When ready"));
    tmux({"kill-server"});
    // With the server gone there is no screen to look at, so the test polls the file. `rec` is
    // then read at once, which relies on its being written no later than `record`.
    EXPECT_TRUE(eventually([this] { return directory.read("record") == "topic 6.5, 18 problems, level 1\n"; }));
    EXPECT_EQ(directory.read("rec"), "1 7 6 5");
}

TEST_F(in_a_terminal, running_out_of_memory_gives_it_back_and_keeps_the_students_place) {
    start("complex_numbers", "25", on_a_failing_machine());
    ASSERT_TRUE(shows("When ready"));
    // Written only when the program is already waiting, so that the allocation that fails is one
    // made after this point.
    directory.write("refuse_memory", "");
    press({"F1"});
    expect_a_clean_end("1 7 6 5", "1");
    EXPECT_TRUE(shows("Insufficient Memory"));
}

TEST_F(in_a_terminal, one_that_cannot_be_used_is_told_why) {
    // The first member is handed to `env`, which is why an option such as --unset=TERM can stand
    // where NAME=VALUE does.
    const std::pair<std::string, std::string> cases[] = {
        {"TERM=nonesuch", "TERM is \"nonesuch\", which is not a known type of terminal."},
        {"TERM=dumb", "TERM is \"dumb\", which cannot place its cursor."},
        {"--unset=TERM", "TERM is not set."},
    };
    // Each round adds a session to the same server, and the destructor ends them all together.
    for (const auto& [setting, complaint] : cases) {
        start("complex_numbers", "25", {setting});
        ASSERT_TRUE(shows(complaint));
    }
}

TEST_F(in_a_terminal, colours_are_used_only_where_there_are_any_and_they_are_wanted) {
    // The second member is part of the escape sequence for a blue background, or empty where no
    // colour may appear. NO_COLOR=1 leaves TERM as tmux sets it for its panes.
    const std::pair<std::string, std::string> backgrounds[] = {
        {"TERM=xterm-256color", "[48;5;19m"}, {"TERM=xterm", "[44m"}, {"TERM=vt220", ""}, {"NO_COLOR=1", ""}};
    for (const auto& [setting, blue] : backgrounds) {
        start("complex_numbers", "25", {setting});
        ASSERT_TRUE(shows("When ready"));
        const std::string styled = tmux({"capture-pane", "-p", "-e"});
        if (blue.empty()) {
            // Matches the codes 30 to 38 and 40 to 48, which set a foreground or a background.
            EXPECT_THAT(styled, Not(testing::ContainsRegex("\\[[34][0-8]"))) << setting;
        } else {
            EXPECT_THAT(styled, HasSubstr(blue)) << setting;
        }
    }
}

}  // namespace
}  // namespace drills
