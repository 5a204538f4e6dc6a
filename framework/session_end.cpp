/*
 * Ends a session: shows a verdict or asks for the program disk where that applies, writes the data
 * files, then stops the display. The three ordinary ends meet in `write_files_and_stop`, while a
 * failure goes through `fail_session`, which writes the files but does not stop the display. Once
 * `write_data_files` has finished, `files_written` makes later calls do nothing, so the record
 * does not get a second line when several paths reach it.
 */
#include "framework/session_end.h"

#include <algorithm>

#include "framework/messages.h"
#include "framework/numbers.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace drills {
namespace {

using std::to_string;

constexpr double excellent_score_threshold = 0.8883;
constexpr int program_disk = 1;

/// A disk that does not say which it is passes for the program disk.
int disk_in_drive(disk& files) {
    const std::optional<leading_number> number = read_leading_number(files.read("disk.id").value_or(""));
    return number ? number->value : program_disk;
}

screen_lines disk_prompt(const edition_manner& manner, int wrong_disk) {
    std::string number = to_string(wrong_disk);
    // Pads the number to the edition's width; `max` keeps a longer number from being cut.
    number.resize(std::max(number.size(), static_cast<std::size_t>(manner.disk_number_width)), ' ');
    const std::string replace = "Please, replace disk #" + number + " in drive A";
    const std::string with = "with disk #1.";
    const int column = manner.disk_prompt_column;
    const screen_line when_ready{column, 3, std::string(manner.disk_when_ready)};
    // For disk 2 without padding the joined sentence has 34 + 1 + 13 = 48 characters, so it fits
    // on one line from a width of 48 on. `when_ready` stays in row 3 either way.
    if (std::ssize(replace + " " + with) > manner.disk_prompt_width) {
        return {{column, 1, replace}, {column, 2, with}, when_ready};
    }
    return {{column, 1, replace + " " + with}, when_ready};
}

void check_program_disk(session& current) {
    current.screens.close_all_windows();
    // The disk is read again after each Enter, so the prompt returns, with the number now found,
    // until the program disk is in.
    for (int found = disk_in_drive(current.files); found != program_disk; found = disk_in_drive(current.files)) {
        current.screens.open_message(message_kind::disk_prompt, disk_prompt(current.screens.manner(), found));
        wait_for_key(current.screens, key_enter);
        current.screens.close_message();
    }
}

screen_lines reason_for_stopping(const session& current) {
    if (current.level == last_level && current.screens.manner().gentle_last_level_verdict) {
        return {{8, 2, "Well, " + current.student_name + ", the session is over."},
                {8, 4, "Looks like you could use some additional help."},
                {24, 7, "My recommendations:"}};
    }
    return {{8, 2, "Sorry, " + current.student_name + ", but I have to interrupt the session."},
            {8, 4, "I believe that you experience serious difficulties with"},
            {8, 6, "this topic."},
            {24, 8, "My recommendations:"}};
}

screen_lines verdict(const session& current) {
    screen_lines lines;
    // A level still in range means that the session was stopped there, since passing the last
    // level leaves `level` one higher. The test also keeps the lookup to levels that have their
    // own advice.
    if (current.level <= last_level) {
        const screen_lines& advice = current.subject.topic_recommendations[current.level];
        lines = reason_for_stopping(current);
        lines.insert(lines.end(), advice.begin(), advice.end());
    } else if (current.level == last_level + 1) {
        // 5 of 6 possible points, about 0.83, is good work; 6 of 6 is excellent.
        const bool excellent = current.level_score >= excellent_score_threshold;
        lines = {{9, 4, (excellent ? "Excellent work, " : "Good work, ") + current.student_name + "!"},
                 {9, 6, "The session is over."}};
    }
    lines.push_back({8, current.subject.layout.closing_row, "Press [Esc] key to exit to the system."});
    return lines;
}

std::string place_to_resume(const session& current) {
    const auto [chapter, section] = current.subject.layout.topic_number;
    // Level 2, set 5 of topic 7.1 gives "2 5 7 1".
    return to_string(current.level) + " " + to_string(current.problem_set_number) + " " + to_string(chapter) + " " +
           to_string(section);
}

std::string record_line(const session& current) {
    const auto [chapter, section] = current.subject.layout.topic_number;
    // The set with the current number is not counted: number 5 gives 4 * 3 = 12 problems.
    const int problems = (current.problem_set_number - 1) * problems_per_set;
    return "topic " + to_string(chapter) + "." + to_string(section) + ", " + to_string(problems) + " problems, level " +
           to_string(current.level) + "\n";
}

std::string complaint(const std::string& file, std::error_code error) {
    return error ? "Cannot write \"" + file + "\": " + error.message() + "\n" : "";
}

void write_files_and_stop(session& current) {
    const std::string complaints = write_data_files(current);
    // Comes before the throw, so that the complaints are printed only after the display has been
    // stopped.
    current.screens.stop_display();
    if (!complaints.empty()) {
        throw fatal_error(complaints);
    }
}

}  // namespace

std::string write_data_files(session& current) {
    if (current.files_written) {
        return "";
    }
    const std::string next_start = current.verdict_reached ? "1 1 0 0" : place_to_resume(current);
    // A failed write comes back as an error code, so "record" is still tried after trouble with
    // "rec".
    const std::error_code about_rec = current.files.replace("rec", next_start);
    const std::error_code about_record = current.files.append("record", record_line(current));
    current.files_written = true;  // not sooner: if memory runs out above, there is a second try
    return complaint("rec", about_rec) + complaint("record", about_record);
}

void fail_session(session& current, const char* reason) {
    // Assigning an empty vector releases the reserve, which `clear` would not do, and makes room
    // for the texts built below.
    current.spare_memory = std::vector<char>();
    throw fatal_error(reason + write_data_files(current));
}

void show_session_verdict(session& current) {
    // Set first, so that "rec" gets the fresh start even if the session breaks off while the
    // verdict is on the screen.
    current.verdict_reached = true;
    try {
        current.screens.open_verdict(verdict(current));
        wait_for_key(current.screens, key_escape);
        check_program_disk(current);
    } catch (const input_ended&) {
        // The verdict stands, read or not.
    }
    write_files_and_stop(current);
}

void quit_session(session& current) {
    try {
        check_program_disk(current);
    } catch (const input_ended&) {
        // The student's place matters more than which disk it is written to.
    }
    write_files_and_stop(current);
}

void abandon_session(session& current) {
    write_files_and_stop(current);
}

}  // namespace drills
