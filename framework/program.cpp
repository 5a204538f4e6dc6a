/*
 * Frames a session as a command-line program: `run_program` parses the arguments, calls `play` and
 * turns the exceptions it catches into error text and an exit status, while `play_session` builds
 * the session's state and runs it.
 */
#include "framework/program.h"

#include <iostream>
#include <new>
#include <string_view>
#include <vector>

#include "framework/session.h"
#include "framework/session_end.h"
#include "platform/console.h"
#include "platform/exit_guard.h"

namespace drills {
namespace {

std::string_view program_name(std::span<const char* const> words) {
    const std::string_view path = words.empty() ? "drill" : words.front();
    // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole word is kept.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

int run_program(std::span<const char* const> words, std::ostream& errors,
                const std::function<void(const command_line&)>& play) {
    try {
        // An empty `words` has no program name to skip.
        const std::vector<std::string> arguments(words.begin() + (words.empty() ? 0 : 1), words.end());
        play(read_command_line(arguments));
        return exit_finished;
    } catch (const usage_error& error) {
        const std::string_view name = program_name(words);
        errors << name << ": " << error.what() << "\nusage: " << name << " NAME LEVEL SET\n";
        return exit_bad_usage;
    } catch (const fatal_error& error) {
        errors << error.what();
        return exit_failed;
    } catch (const std::bad_alloc&) {
        errors << insufficient_memory_text;
        return exit_failed;
    }
}

void play_session(const topic& subject, edition& screens, const command_line& start) {
    directory_disk files(".");
    session current{.subject = subject,
                    .screens = screens,
                    .files = files,
                    .clock = system_calendar,
                    .student_name = start.student_name,
                    .level = start.level,
                    .problem_set_number = start.problem_set_number};
    // Declared after `current`, which it refers to, so it is destroyed first. If the files are
    // already written, `write_data_files` returns an empty text.
    const exit_guard if_the_desktop_is_lost([&current] { std::cerr << write_data_files(current); });
    run_session(current);
}

std::string topic_name(const topic_layout& layout) {
    const std::string number =
        std::to_string(layout.topic_number.chapter) + "." + std::to_string(layout.topic_number.section);
    // Trailing spaces are cut, but nothing is put between number and title, so the title has to
    // bring its own leading space.
    return number + layout.title.substr(0, layout.title.find_last_not_of(' ') + 1);
}

}  // namespace drills
