/*
 * Draws a session's screens as text windows over the display library. Three handles hold the main,
 * choice and message windows. Each is opened hidden, filled with text, then shown, and its handle
 * returns to 0 when it is closed. The problem screen and the verdict share the main handle, so one
 * must be closed before the other opens. Status text bypasses the windows, because write_status
 * switches the library to direct screen mode for the length of the write.
 */
#include "framework/text/text_edition.h"

#include <new>
#include <utility>

#include "display/text/boxes.h"
#include "display/text/keyboard.h"
#include "display/text/lifecycle.h"
#include "display/text/output.h"
#include "display/text/video.h"
#include "framework/text/geometry.h"
#include "platform/code_page.h"

namespace drills {
namespace {

int colour_code(const tw_system& tw, int colour) {
    return tw.tw_colour_codes.at(static_cast<std::size_t>(colour));
}

// A factor of 0, as the constructor sets for a monochrome adapter, turns every background into 0,
// whichever colour is asked for.
int background_attr(const tw_system& tw, int colour) {
    return colour_code(tw, colour) * tw.tw_background_factor;
}

/// The first row of the choice window stays empty.
int choice_row(int slot) {
    return slot + 1;
}

}  // namespace

// The topic must hold a text_layout, since std::get throws std::bad_variant_access for a
// graphics_layout. Both the topic and the layout inside it are kept by reference, so the topic
// must outlive this object.
text_edition::text_edition(text_console& console, const topic& subject)
    : subject_(subject), layout_(std::get<text_layout>(subject.layout.screens)), tw_(console) {
    tw_init(tw_, false);
    tw_set_move_key(tw_, 0);
    // The adapter is asked for after tw_init and before the first window opens, because the
    // attributes used for drawing depend on the answer. With monochrome, backgrounds drop out,
    // brown maps to light grey, and box frames turn from reverse to white.
    if (tw_detect_adapter(tw_) == tw_adapter_monochrome) {
        tw_.tw_background_factor = 0;
        tw_.tw_colour_codes[pc_colour::brown] = pc_colour::light_grey;
        frame_attr_ = pc_colour::white;
    }
}

edition_manner text_edition::manner() const {
    return {.continue_after_praise = "Press [Enter] to continue.",
            .solution_or_continue = "To see the solution press key F10; press [Enter] to continue.",
            .retry_when_ready = "Press [Enter] when ready.  For help press F1 key.",
            .continue_after_retry = "Press [Enter] to continue...",
            .disk_when_ready = "Press [Enter] when ready.",
            .message_width = 75,
            .disk_prompt_column = 1,
            .disk_prompt_width = 52,
            .disk_number_width = 2,
            .arrow_keys_after_declined_quit = true,
            .gentle_last_level_verdict = true};
}

int text_edition::get_key() {
    return tw_get_key(tw_);
}

void text_edition::beep() {
    tw_beep(tw_);
}

void text_edition::status_when_ready() {
    write_status({{3, "When ready, press [Enter].  Need help? Try key F1.  Press [Esc] to quit."}});
}

void text_edition::status_arrow_keys() {
    // The columns are worked out by hand: the first piece has 15 characters from column 3, so the
    // arrow stands at 18. One blank follows, "and " fills 20 to 23, and the second arrow stands at
    // 24. Changing the wording means moving every later piece.
    write_status({{3, "Use arrow keys "},
                  {18, "↑", true},
                  {20, "and "},
                  {24, "↓", true},
                  {26, "to make a selection, then press [Enter]."}});
}

void text_edition::status_confirm_quit() {
    write_status({{3, "To quit press [Esc] again. Press any other key to continue this session."}});
}

void text_edition::clear_status() {
    write_status({});
}

// The heading and boxes are printed without naming a handle, so they must come directly after
// open_window. Later additions name main_window_ explicitly, since another window may have been
// opened by then.
void text_edition::open_problem_screen(int level, const screen_lines& heading, const problem_set& problems) {
    main_window_ = open_window(main_window_area, subject_.layout.title, tw_border_single, scheme::full_screen);
    print_lines(heading);
    for (int i = 0; const posed_problem& posed : problems) {
        draw_problem_box(problem_box_area(subject_.layout.box_right, i), problem_caption(i),
                         layout_.text_position[level], posed.problem_text);
        ++i;
    }
    tw_show_window(tw_, main_window_);
}

void text_edition::write_label(const screen_line& label) {
    tw_window_print_at(tw_, main_window_, label.row, label.column, label.text);
}

void text_edition::write_chosen_answer(int /*level*/, int i, const std::string& answer) {
    write_label({answer_column(subject_.layout.box_right), answer_row(i), answer});
}

void text_edition::write_correct_answer(int /*level*/, int i, const std::string& answer) {
    write_label({correct_answer_column, answer_row(i), answer});
}

// The mark goes one row below the answer, in the same column, so a mark longer than the erased
// strip would outlive a retry.
void text_edition::write_mark(int i, const std::string& mark) {
    tw_window_print_at_attr(tw_, main_window_, answer_row(i) + 1, answer_column(subject_.layout.box_right), mark,
                            white_on(pc_colour::blue));
}

void text_edition::erase_answer_and_mark(int i) {
    // Three rows are cleared: for an answer in row 10, rows 9 to 11, which takes in the mark in
    // row 11. The strip starts at the answer column, so the problem box to its left stays.
    const cell_rect strip{answer_row(i) - 1, answer_column(subject_.layout.box_right), answer_row(i) + 1,
                          layout_.retry_right};
    tw_fill_window_rect(tw_, main_window_, strip, tw_.tw_default_attr);
}

void text_edition::erase_problem_screen() {
    close_window(main_window_);
}

void text_edition::leave_problem_screen() {
    close_window(main_window_);
}

// The bar starts on slot 0, which is row 1 of the window. A caller that tracks the selection must
// therefore begin at slot 0 as well.
void text_edition::open_choice_window(int level, int i, const std::string& caption, const posed_problem& posed) {
    choice_window_ = open_window(choice_window_area(i), caption, tw_border_mixed, scheme::choices);
    for (int slot = 0; slot < choices_per_problem; ++slot) {
        tw_print_at(tw_, choice_row(slot), layout_.choice_position[level], posed.choice(slot));
    }
    tw_show_window(tw_, choice_window_);
    highlight_line(tw_, choice_row(0));
}

// No record of the bar's place is kept here: from_slot must be the slot highlighted now, or two
// lines end up highlighted. Removing before adding keeps the bar visible when both slots are the
// same.
void text_edition::move_selection_bar(int /*level*/, int from_slot, int to_slot) {
    unhighlight_line(tw_, choice_row(from_slot));
    highlight_line(tw_, choice_row(to_slot));
}

void text_edition::close_choice_window() {
    close_window(choice_window_);
}

void text_edition::open_message(message_kind kind, const screen_lines& lines) {
    const scheme colours = kind == message_kind::disk_prompt ? scheme::disk_prompt : scheme::message;
    message_window_ = open_window(message_area(kind), "", tw_border_single, colours);
    print_lines(lines);
    tw_show_window(tw_, message_window_);
}

void text_edition::close_message() {
    close_window(message_window_);
}

// The callback runs while the message is hidden but still open, so its text need not be printed
// again. A message must be open when this is called.
bool text_edition::interrupt_message(const std::function<void()>& interruption) {
    tw_hide_window(tw_, message_window_);  // it covers the status line
    interruption();
    tw_show_window(tw_, message_window_);
    return true;
}

void text_edition::open_verdict(const screen_lines& lines) {
    main_window_ = open_window(verdict_area, subject_.layout.title, tw_border_single, scheme::full_screen);
    print_lines(lines);
    tw_show_window(tw_, main_window_);
}

// Works whichever windows are open, since close_window is also called for handles that are 0. The
// main window goes last, after those that were opened over it.
void text_edition::close_all_windows() {
    close_window(choice_window_);
    close_window(message_window_);
    close_window(main_window_);
    tw_.tw_direct_screen_mode = true;
    tw_clear_screen(tw_);
    tw_.tw_direct_screen_mode = false;
}

void text_edition::stop_display() {
    tw_shutdown(tw_, true);
}

// Returns the handle of a window that is still hidden; the caller fills it and then shows it. A
// negative result from the library becomes an exception, so callers need no check of their own.
int text_edition::open_window(cell_rect area, std::string_view title, tw_window_flags border, scheme colours,
                              int rows) {
    const int window = tw_open_window(tw_, area, title, tw_flag_border | border | tw_effect_centre, rows, 0,
                                      static_cast<int>(colours), ' ');
    if (window < 0) {  // our windows are few and all fit the screen, so only memory can be lacking
        throw std::bad_alloc();
    }
    return window;
}

// Takes the caller's handle by reference and sets it to 0 before the library is called, so a stale
// number can't be used to close a window twice.
void text_edition::close_window(int& window) {
    tw_close_window(tw_, std::exchange(window, 0));  // the handle may soon name another window
}

void text_edition::print_lines(const screen_lines& lines) {
    for (const screen_line& line : lines) {
        tw_print_at(tw_, line.row, line.column, line.text);
    }
}

void text_edition::draw_problem_box(cell_rect box, std::string_view caption, int column,
                                    const std::string& problem_text) {
    draw_titled_box(tw_, box, tw_style_single, frame_attr_, background_attr(tw_, pc_colour::brown), caption);
    // The text goes in the box's middle row: a box from row 4 to row 6 gives (4 + 6) / 2 = 5. With
    // an even number of rows the division rounds up the screen, to the upper of the two middle
    // rows.
    tw_print_at_attr(tw_, (box.top + box.bottom) / 2, column, problem_text, white_on(pc_colour::brown));
}

// White is put together from light grey and dark grey: where the table maps both to their usual
// numbers, 7 + 8 = 15. Going through the table lets a changed colour code take effect here too.
int text_edition::white_on(int background) const {
    return colour_code(tw_, pc_colour::light_grey) + colour_code(tw_, pc_colour::dark_grey) +
           background_attr(tw_, background);
}

// The whole line is cleared first, so a shorter text leaves nothing of the longer one before it,
// and an empty list simply blanks the line.
void text_edition::write_status(std::initializer_list<status_piece> pieces) {
    tw_.tw_direct_screen_mode = true;
    tw_set_cursor(tw_, status_row, 0);
    tw_clear_to_line_end(tw_);
    for (const status_piece& piece : pieces) {
        // The conversion comes before printing because an arrow takes three bytes in UTF-8 but one
        // in the code page, and the columns count one cell for each character.
        tw_print_at_attr(tw_, status_row, piece.column, from_utf8(piece.text),
                         piece.bright ? white_on(pc_colour::black) : tw_.tw_default_text_attr);
    }
    tw_set_cursor_visible(tw_, 0);
    tw_.tw_direct_screen_mode = false;
}

}  // namespace drills
