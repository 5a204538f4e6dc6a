/*
 * Declares the text-mode implementation of the edition interface, through which a session asks for
 * its screens without knowing how they are drawn. The public calls fall into pairs that open and
 * close a window, with writes in between that need the window open. Private helpers share the
 * library state, the three window handles and the frame attribute. The topic supplies titles,
 * columns and box edges and is only read.
 */
#pragma once

#include <initializer_list>
#include <string_view>

#include "display/text/system.h"
#include "framework/edition.h"
#include "framework/topic.h"

namespace drills {

/// The session's screens in 80 x 25 characters. Every window is opened hidden, filled, and then shown.
class text_edition final : public edition {
public:
    text_edition(text_console& console, const topic& subject);

    edition_manner manner() const override;
    int get_key() override;
    void beep() override;

    void status_when_ready() override;
    void status_arrow_keys() override;
    void status_confirm_quit() override;
    void clear_status() override;

    void open_problem_screen(int level, const screen_lines& heading, const problem_set& problems) override;
    void write_label(const screen_line& label) override;
    void write_chosen_answer(int level, int i, const std::string& answer) override;
    void write_correct_answer(int level, int i, const std::string& answer) override;
    // Needs the main window open, as do the label and answer writes: they print to its stored
    // handle.
    void write_mark(int i, const std::string& mark) override;
    void erase_answer_and_mark(int i) override;
    void erase_problem_screen() override;
    void leave_problem_screen() override;

    void open_choice_window(int level, int i, const std::string& caption, const posed_problem& posed) override;
    void move_selection_bar(int level, int from_slot, int to_slot) override;
    void close_choice_window() override;

    void open_message(message_kind kind, const screen_lines& lines) override;
    void close_message() override;
    // Hides the open message while the callback runs and then shows it again; returns true.
    bool interrupt_message(const std::function<void()>& interruption) override;

    void show_help_window(int level) override;
    void show_solution(int level, int i, const posed_problem& posed) override;

    void open_verdict(const screen_lines& lines) override;
    void close_all_windows() override;
    void stop_display() override;

private:
    /// The library's colour schemes, by what they are used for here.
    enum class scheme { full_screen = 1, disk_prompt = 2, choices = 8, reading = 10, message = 11 };

    /// Black on light grey.
    static constexpr int reverse_attr = 0x70;

    /// A stretch of the status line, in UTF-8.
    struct status_piece {
        // Counted from the left edge of the screen, not from the end of the piece before; cells
        // between pieces stay blank.
        int column = 0;
        std::string_view text;
        // Shown in white on black instead of the library's default text attribute.
        bool bright = false;
    };

    int open_window(cell_rect area, std::string_view title, tw_window_flags border, scheme colours, int rows = 0);
    // Resets the given handle to 0, so pass the member itself and not a copy.
    void close_window(int& window);
    void print_lines(const screen_lines& lines);
    void draw_problem_box(cell_rect box, std::string_view caption, int column, const std::string& problem_text);
    int white_on(int background) const;
    void write_status(std::initializer_list<status_piece> pieces);

    void status_help_keys();
    void status_solution_keys();
    int open_reading_window(cell_rect area, std::string_view title, const line_list& lines);
    bool scroll_reading_window(int window, int key, bool home_and_end);
    int build_help_pages(int level);
    int open_solution_screen(int level, int i, const posed_problem& posed);

    const topic& subject_;
    // Refers into the variant inside subject_, so that variant must not be given another
    // alternative while this object lives.
    const text_layout& layout_;
    tw_system tw_;
    // Reverse video unless the constructor finds a monochrome adapter and replaces it.
    int frame_attr_ = reverse_attr;
    // Handles; 0 while closed.
    int main_window_ = 0;
    int choice_window_ = 0;
    int message_window_ = 0;
};

}  // namespace drills
