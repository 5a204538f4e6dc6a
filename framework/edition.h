#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/problem_set.h"
#include "framework/topic_layout.h"

namespace drills {

/// The small differences of wording and of flow between the two editions.
struct edition_manner {
    std::string_view continue_after_praise;
    std::string_view solution_or_continue;
    std::string_view retry_when_ready;
    std::string_view continue_after_retry;
    std::string_view disk_when_ready;
    /// Characters that fit on a line of the message window.
    int message_width = 0;
    /// Where the disk prompt's lines start, how long they may be, and how many characters the disk's number takes.
    int disk_prompt_column = 0;
    int disk_prompt_width = 0;
    int disk_number_width = 0;
    bool correct_answer_before_praise = false;
    bool retry_outcome_clears_status = false;
    /// Which prompt follows a declined quit in the choice window: the arrow keys', or the problem screen's.
    bool arrow_keys_after_declined_quit = false;
    /// Whether a student who fails only at the last level is told so more gently.
    bool gentle_last_level_verdict = false;
};

/// The windows that `message_window` serves as, one at a time.
enum class message_kind { praise, frankly, disk_prompt };

/// The screens of a session. The framework decides what happens; an edition decides how it looks.
/// Wherever a key is awaited, `input_ended` or `fatal_error` may be thrown.
class edition {
public:
    edition() = default;
    edition(const edition&) = delete;
    edition& operator=(const edition&) = delete;
    virtual ~edition() = default;

    virtual edition_manner manner() const = 0;
    virtual int get_key() = 0;
    virtual void beep() = 0;

    virtual void status_when_ready() = 0;
    virtual void status_arrow_keys() = 0;
    virtual void status_confirm_quit() = 0;
    virtual void clear_status() = 0;

    /// `heading` is the set's number and the instruction. Below, `i` is the problem, 0 to 2.
    virtual void open_problem_screen(int level, const screen_lines& heading, const problem_set& problems) = 0;
    virtual void write_label(const screen_line& label) = 0;
    virtual void write_chosen_answer(int level, int i, const std::string& answer) = 0;
    virtual void write_correct_answer(int level, int i, const std::string& answer) = 0;
    virtual void write_mark(int i, const std::string& mark) = 0;
    virtual void erase_answer_and_mark(int i) = 0;
    /// Takes the problem screen away, to make room for a solution.
    virtual void erase_problem_screen() = 0;
    /// The set is over; its screen may stay until the next one covers it.
    virtual void leave_problem_screen() = 0;

    /// The selection bar starts on slot 0.
    virtual void open_choice_window(int level, int i, const std::string& caption, const posed_problem& posed) = 0;
    virtual void move_selection_bar(int level, int from_slot, int to_slot) = 0;
    virtual void close_choice_window() = 0;

    virtual void open_message(message_kind kind, const screen_lines& lines) = 0;
    virtual void close_message() = 0;
    /// Runs `interruption` with the message out of the way, and tells whether the message came back afterwards.
    virtual bool interrupt_message(const std::function<void()>& interruption) = 0;

    /// Both return when the student presses Esc. Help leaves all but the status line as it found it.
    virtual void show_help_window(int level) = 0;
    virtual void show_solution(int level, int i, const posed_problem& posed) = 0;

    virtual void open_verdict(const screen_lines& lines) = 0;
    /// Leaves an empty screen for the disk prompt.
    virtual void close_all_windows() = 0;
    virtual void stop_display() = 0;
};

/// The caption of a problem's box.
inline std::string problem_caption(int i) {
    return " Problem " + std::to_string(i + 1) + " ";
}

/// The row of a problem's answer in the main window; its mark stands below it.
constexpr int answer_row(int i) {
    return 6 * i + 6;
}

/// What stands beside the problem on the solution screen.
inline screen_lines solution_introduction(int column) {
    return {{column, 2, "This is one of your problems."},
            {column, 3, "You can see the solution in"},
            {column, 4, "the window below."}};
}

}  // namespace drills
