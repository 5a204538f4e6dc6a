/*
 * Draws the session's screens by turning each call of the `edition` interface into windows, text
 * and erasures on one graphics display. Opening a problem screen saves the drawing state, and the
 * erasures made on that screen restore it first, so they depend on that call having come before.
 * The rectangles of open windows stay in members between the calls that open, fill and close them.
 * Places of problems and choices come from the topic's layout by level and are counted in
 * character cells.
 */
#include "framework/graphics/graphics_edition.h"

#include "display/graphics/renderer.h"
#include "display/graphics/windows.h"
#include "framework/graphics/geometry.h"

namespace drills {

// `layout_` refers into the topic, and `std::get` throws if the topic's screens are not of the
// graphics kind. `display_` takes its form from `layout_`, so it has to be initialised after it.
graphics_edition::graphics_edition(pixel_console& console, const topic& subject)
    : subject_(subject),
      layout_(std::get<graphics_layout>(subject.layout.screens)),
      display_(start_graphics(console, layout_.form)) {}

edition_manner graphics_edition::manner() const {
    // Members left out keep the defaults of `edition_manner`: `disk_number_width` stays 0, and the
    // verdict at the last level is not the gentle one.
    return {.continue_after_praise = "Press Enter to continue...",
            .solution_or_continue = "To see the solution press key F10; press Enter to continue.",
            .retry_when_ready = "Press Enter when ready. F1 - Help.",
            .continue_after_retry = "Press Enter to continue...",
            .disk_when_ready = "Press Enter when ready.",
            .message_width = 73,
            .disk_prompt_column = 2,
            .disk_prompt_width = 50,
            .correct_answer_before_praise = true,  // an open message clips all drawing to itself
            .retry_outcome_clears_status = true};
}

int graphics_edition::get_key() {
    // The qualifier is needed, because the plain name would find this member, which takes no
    // display.
    return drills::get_key(display_);
}

void graphics_edition::beep() {
    drills::beep(display_);
}

void graphics_edition::status_when_ready() {
    write_status_line(display_, "When ready, press Enter. Need help? Try key F1. Press Esc to quit.");
}

void graphics_edition::status_arrow_keys() {
    write_status_line(display_, "Use arrow keys to make a selection, then press Enter. F1 - Help.");
}

void graphics_edition::status_confirm_quit() {
    write_status_line(display_, "To quit press Esc again. Press any other key to continue this session.");
}

void graphics_edition::clear_status() {
    write_status_line(display_, "");
}

void graphics_edition::open_problem_screen(int level, const screen_lines& heading, const problem_set& problems) {
    main_window_ = open_window(display_, main_window_cells, subject_.layout.title, window_style::full_screen);
    // Saved before the problem boxes open, so that later erasures work in the state of the main
    // window and not in that of a box.
    problem_screen_state_ = kernel_save_state(display_.kernel);
    write_lines(main_window_, heading, window_style::full_screen);

    // The place depends on the level alone, so the three problems stand alike in their boxes.
    const text_place& place = layout_.text_position[level];
    for (int i = 0; const posed_problem& posed : problems) {
        const window_rect box = open_window(display_, problem_box_cells(subject_.layout.box_right, i),
                                            problem_caption(i), window_style::problem);
        write_text_at(display_, place.line_type, box, place.column, place.row, posed.problem_text,
                      window_style::problem);
        ++i;
    }
}

void graphics_edition::write_label(const screen_line& label) {
    write_lines(main_window_, {label}, window_style::full_screen);
}

void graphics_edition::write_chosen_answer(int level, int i, const std::string& answer) {
    write_answer(level, subject_.layout.box_right, i, answer);
}

void graphics_edition::write_correct_answer(int level, int i, const std::string& answer) {
    // Goes on the same row as the chosen answer but at its own column, so the two can stand side
    // by side.
    write_answer(level, layout_.correct_answer_column, i, answer);
}

void graphics_edition::write_mark(int i, const std::string& mark) {
    write_label({subject_.layout.box_right, answer_row(i) + 1, mark});
}

void graphics_edition::erase_answer_and_mark(int i) {
    const erased_strip& strip = layout_.retry_strip;
    const int screen_row = answer_row(i) + 1;  // below the main window's frame
    // Cells become pixels here. For problem 1 the answer is on screen row 13 and the mark on row
    // 14, so the strip ends where row 15 begins; `rows_above_answer` extends it upwards.
    erase_to_problem_screen({subject_.layout.box_right * display_.cell_width,
                             (screen_row - strip.rows_above_answer) * display_.cell_height,
                             strip.right * display_.cell_width, (screen_row + 2) * display_.cell_height});
}

void graphics_edition::erase_problem_screen() {
    // Covers the whole screen, status row included.
    erase_to_problem_screen(display_.screen_window);
}

void graphics_edition::open_choice_window(int level, int i, const std::string& caption, const posed_problem& posed) {
    choice_window_ =
        open_window(display_, choice_window_cells(layout_.choice_window, i), caption, window_style::problem);
    const choice_place& place = layout_.choice_position[level];
    for (int slot = 0; slot < choices_per_problem; ++slot) {
        write_text_at(display_, place.line_type, choice_window_, place.column, choice_row(level, slot),
                      posed.choice(slot), window_style::problem);
    }
    // The bar is an inversion of the row, so it comes after the text is written.
    invert_row_band(display_, choice_window_, choice_row(level, 0));
}

void graphics_edition::move_selection_bar(int level, int from_slot, int to_slot) {
    // Inverting a row twice restores it: the first call removes the bar and the second sets it.
    // `from_slot` must be the row that has the bar now, or two rows would end up inverted.
    invert_row_band(display_, choice_window_, choice_row(level, from_slot));
    invert_row_band(display_, choice_window_, choice_row(level, to_slot));
}

void graphics_edition::close_choice_window() {
    // The window was opened without saving what lay under it, so its area is blanked rather than
    // put back.
    erase_to_problem_screen(choice_window_);
}

void graphics_edition::open_message(message_kind kind, const screen_lines& lines) {
    // This holds the one save of covered screen until `close_message`. The help window needs the
    // same save, so it must not open while a message stands.
    message_window_ = open_saved_window(display_, message_cells(kind), "", window_style::message);
    write_lines(message_window_, lines, window_style::message);
}

void graphics_edition::close_message() {
    close_saved_window(display_, message_window_);
}

bool graphics_edition::interrupt_message(const std::function<void()>& interruption) {
    close_message();  // for good: only one window at a time can save what lies under it
    interruption();
    // False tells the caller that no message is left to close.
    return false;
}

void graphics_edition::open_verdict(const screen_lines& lines) {
    // Replaces the problem screen's rectangle, and these bounds take in the status row too. A
    // label written afterwards would land in the verdict window.
    main_window_ = open_window(display_, verdict_cells, subject_.layout.title, window_style::full_screen);
    write_lines(main_window_, lines, window_style::full_screen);
}

void graphics_edition::close_all_windows() {
    // Set before the erasure, so the screen ends up black whatever window was drawn last.
    kernel_set_background(display_.kernel, pc_colour::black);
    kernel_erase_rect(display_.kernel, display_.screen_window);
}

void graphics_edition::stop_display() {
    stop_graphics(display_, stop_reason::finished);
}

void graphics_edition::write_lines(const window_rect& window, const screen_lines& lines, window_style style) {
    for (const screen_line& line : lines) {
        write_text_at(display_, line_kind::plain, window, line.column, line.row, line.text, style);
    }
}

void graphics_edition::write_answer(int level, int column, int i, const std::string& answer) {
    // Uses the line type of the level's choices, so an answer is typeset as it was in the choice
    // window.
    write_text_at(display_, layout_.choice_position[level].line_type, main_window_, column, answer_row(i), answer,
                  window_style::full_screen);
}

void graphics_edition::erase_to_problem_screen(const window_rect& rect) {
    // Windows opened since the save may have left their own clip or colours, which would spoil or
    // cut off the erasure.
    kernel_restore_state(display_.kernel, problem_screen_state_);
    kernel_erase_rect(display_.kernel, rect);
}

int graphics_edition::choice_row(int level, int slot) const {
    const choice_place& place = layout_.choice_position[level];
    // With a first row of 1 and a spacing of 3, slot 2 stands on row 7.
    return place.first_row + slot * place.spacing;
}

}  // namespace drills
