#include "framework/program.h"

#include <filesystem>
#include <iostream>

#include "framework/session.h"
#include "framework/session_end.h"
#include "platform/console.h"
#include "platform/exit_guard.h"

namespace drills {

int run_program(std::span<const std::string> words, std::ostream& errors,
                const std::function<void(const command_line&)>& play) {
    const std::string name = words.empty() ? "drill" : std::filesystem::path(words.front()).filename().string();
    try {
        play(read_command_line(words.empty() ? words : words.subspan(1)));
        return exit_finished;
    } catch (const usage_error& error) {
        errors << name << ": " << error.what() << "\nusage: " << name << " NAME LEVEL SET\n";
        return exit_bad_usage;
    } catch (const fatal_error& error) {
        errors << error.what();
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
    const exit_guard if_the_desktop_is_lost([&current] { std::cerr << write_data_files(current); });
    run_session(current);
}

std::string topic_name(const topic_layout& layout) {
    const std::string number =
        std::to_string(layout.topic_number.chapter) + "." + std::to_string(layout.topic_number.section);
    return number + layout.title.substr(0, layout.title.find_last_not_of(' ') + 1);
}

}  // namespace drills
