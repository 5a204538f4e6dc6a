/*
 * Declares the pixel version of the session's screens, whose members carry the state from one call
 * to the next. The topic is held by reference, while the display, the window rectangles and one
 * saved drawing state belong to the object. A problem screen has to be opened before answers,
 * marks or a choice window are drawn or erased on it.
 */
#pragma once

#include "display/graphics/graphics_display.h"
#include "framework/edition.h"
#include "framework/topic.h"

namespace drills {

/// The session's screens in pixels, with typeset formulas.
class graphics_edition final : public edition {
public:
    // Both the topic and the console must outlive this object, since the topic is kept by
    // reference and the display is started on the console.
    graphics_edition(pixel_console& console, const topic& subject);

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
    void write_mark(int i, const std::string& mark) override;
    void erase_answer_and_mark(int i) override;
    void erase_problem_screen() override;
    // Nothing to do, as the next full-screen window is drawn over the old one.
    void leave_problem_screen() override {}

    void open_choice_window(int level, int i, const std::string& caption, const posed_problem& posed) override;
    void move_selection_bar(int level, int from_slot, int to_slot) override;
    void close_choice_window() override;

    void open_message(message_kind kind, const screen_lines& lines) override;
    void close_message() override;
    bool interrupt_message(const std::function<void()>& interruption) override;

    void show_help_window(int level) override;
    void show_solution(int level, int i, const posed_problem& posed) override;

    void open_verdict(const screen_lines& lines) override;
    void close_all_windows() override;
    void stop_display() override;

private:
    void status_help_keys();
    void status_solution_keys();
    // Draws the problem and the introduction; `show_solution` adds the window with the steps.
    void draw_solution_screen(int level, int i, const posed_problem& posed);
    void write_lines(const window_rect& window, const screen_lines& lines, window_style style);
    void write_answer(int level, int column, int i, const std::string& answer);
    void erase_to_problem_screen(const window_rect& rect);
    int choice_row(int level, int slot) const;

    const topic& subject_;
    // Part of `subject_`, and declared ahead of `display_`, whose start needs it.
    const graphics_layout& layout_;
    graphics_display display_;
    // The full-screen window opened last: problem, solution or verdict.
    window_rect main_window_;
    window_rect choice_window_;
    window_rect message_window_;
    // Set by `open_problem_screen` and read at each erasure back to that screen.
    drawing_state problem_screen_state_;
};

}  // namespace drills
