/*
 * Puts the window system through long runs of random operations and checks after each one that it
 * is still in order. draw_arguments() fills the fixture's fields, run_one_of() picks an operation
 * that reads them, and the test then checks the result. One test mixes both lists of operations
 * and checks the window table and the stack. The other uses just the operations that keep the
 * screen true to the windows, and compares it with a fresh painting. State carries over from step
 * to step, so a failure may have its cause in earlier steps.
 */
#include <climits>
#include <functional>
#include <random>

#include "display/text/boxes.h"
#include "display/text/composition.h"
#include "display/text/effects.h"
#include "display/text/keyboard.h"
#include "display/text/video.h"
#include "display/text/view.h"
#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

/// Arguments that mostly make sense and now and then are as bad as can be.
class argument_source {
public:
    // Both ends are included, and low must not be above high, or the remainder would be taken of a
    // wrong number or of zero.
    int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    int one_of(std::initializer_list<int> values) { return values.begin()[engine_() % values.size()]; }
    bool rarely() { return between(0, 9) == 0; }

    int number(int low, int high) {
        // One time in ten the range is ignored and an extreme is taken. Row 25 and column 80 are
        // the first ones off the screen, 51 is one more than there are slots, and INT_MIN and
        // INT_MAX overflow careless sums.
        return rarely() ? one_of({INT_MIN, -32769, -81, -2, -1, 0, 25, 51, 80, 161, 32768, INT_MAX})
                        : between(low, high);
    }

    cell_rect rect() {
        const int top = between(0, 22);
        const int left = between(0, 75);
        // The edges are in order but not always on the screen: 22 + 6 gives row 28 and 75 + 12
        // gives column 87. The rare rectangle draws its edges one by one, so they may also be the
        // wrong way round.
        const cell_rect sound = {top, left, top + between(0, 6), left + between(0, 12)};
        return rarely() ? cell_rect{number(-3, 27), number(-3, 83), number(-3, 27), number(-3, 83)} : sound;
    }

    int key() {
        // The blank is listed twice and so comes twice as often as the other keys, which gives
        // word wrapping more words to work with.
        return one_of({'a', 'b', 'c', ' ', ' ', 0, 0xFD, key_enter, key_line_feed, key_tab, key_backspace, key_up,
                       key_down, key_left, key_right, key_end, key_f2, key_escape});
    }

    std::string text() {
        std::string result;
        for (int length = between(0, 24); length > 0; --length) {
            // The cast keeps the low byte of a key code, so the text may hold control characters
            // and zeros as well as letters.
            result += static_cast<char>(key());
        }
        return result;
    }

private:
    // The fixed seed makes each run the same, so a reported step can be reached again. The numbers
    // of mt19937 are laid down by the standard, while those of its distributions are not, which is
    // why remainders are used above.
    std::mt19937 engine_{2024};
};

class tw_random_operations : public text_fixture {
public:
    argument_source random;
    // The arguments of the next operation.
    int w = 0, row = 0, col = 0, n = 0, attr = 0, flags = 0, key = 0;
    cell_rect area;
    std::string text;

    void draw_arguments() {
        // Mostly 0 to 6: the handles open_within_reach() can hand out, and 0, which must never
        // name an open window.
        w = random.number(0, 6);
        row = random.number(-1, 12);
        col = random.number(-1, 30);
        n = random.number(-1, 5);
        attr = random.number(-1, 255);
        flags = random.between(0, 0xFFFF);
        key = random.key();
        area = random.rect();
        text = random.text();
        // Replaces whatever keys the last step left over. Four are enough to start and sometimes
        // finish a key loop; one that wants more ends with input_ended and cannot hang the test.
        console.keys = {random.key(), random.key(), random.key(), random.key()};
    }

    /// Few windows, so that most handles name one.
    void open_within_reach() {
        // Slots are given out lowest first, so the windows opened here get handles from 1 to 6.
        // Since n picks the scheme and the area may be bad, some of these calls are refused.
        if (tw.tw_open_count < 6) {
            tw_open_window(tw, area, text, flags, row, col, n, '_');
        }
    }

    /// A box takes as long as it is large; the very largest has a test of its own.
    cell_rect modest_area() const {
        // INT_MAX becomes 120 and INT_MIN becomes -40, which are still off the screen, so cutting
        // to the screen is tried all the same.
        const auto modest = [](int edge) { return std::clamp(edge, -40, 120); };
        return {modest(area.top), modest(area.left), modest(area.bottom), modest(area.right)};
    }

    /// Whatever these do, the screen goes on showing just what the windows hold.
    std::vector<std::function<void()>> window_operations = {
        [this] { open_within_reach(); },
        [this] { tw_close_window(tw, w); },
        [this] { tw_show_window(tw, w); },
        [this] { tw_hide_window(tw, w); },
        [this] { tw_select_window(tw, w != tw.tw_current_window ? w : 0); },  // the current one rises unpainted
        [this] { tw_move_resize_window(tw, w, area); },
        [this] { tw_window_put_char(tw, w, key, attr); },
        [this] { tw_window_put_string(tw, w, text, attr); },
        [this] { tw_window_print_at(tw, w, row, col, text); },
        [this] { tw_window_clear(tw, w, attr); },
        [this] { tw_window_clear_to_line_end(tw, w, attr); },
        [this] { tw_fill_window_rect(tw, w, area, attr); },
        [this] { tw_scroll_view(tw, w, n, row); },
        [this] { tw_sync_window_cursor(tw, w); },
        [this] { tw.tw_soft_newline_mode = random.rarely(); },
        [this] { tw.tw_cr_is_newline = !random.rarely(); },
    };

    // These may set the screen and the windows apart, for example by writing directly, suspending
    // writes or changing the shadow screen, so the painting test does not use them. The settings
    // they change stay in force for the window operations of later steps.
    std::vector<std::function<void()>> other_operations = {
        [this] { tw.tw_direct_screen_mode = random.rarely(); },
        [this] { tw.tw_suspend_screen_writes = random.rarely(); },
        [this] { tw.tw_overlap_test = !random.rarely(); },
        [this] { tw.tw_video_io_mode = random.between(1, 2); },
        [this] { tw_shutdown(tw, random.rarely()); },
        [this] { tw_init_window_record(tw, w, flags, area, '_', attr, attr, attr, attr, attr, attr, text, row, col); },
        [this] { tw_activate_new_window(tw, w); },
        [this] { tw_select_window(tw, w); },
        [this] { tw_set_cursor(tw, row, col); },
        [this] { tw_set_cursor_visible(tw, n); },
        [this] { tw_step_screen_cursor(tw, n); },
        [this] { tw_put_char_attr(tw, key, attr); },
        [this] { tw_print_at(tw, row, col, text); },
        [this] { tw_print_at_cursor(tw, text); },
        [this] { tw_window_control_key(tw, w, key, attr); },
        [this] { tw_advance_window_cursor(tw, w, 0); },
        [this] { tw_wrap_last_word(tw, w); },
        [this] { tw_scroll_buffer_up(tw, w, n); },
        [this] { tw_keep_cursor_in_view(tw, w); },
        [this] { tw_clear_screen_attr(tw, attr); },
        [this] { tw_clear_to_line_end(tw); },
        [this] { tw_clear_rect(tw, area); },
        [this] { tw_set_cell_attributes(tw, w, attr, col); },
        [this] { highlight_line(tw, row); },
        [this] { draw_titled_box(tw, modest_area(), n, attr, attr, text); },
        [this] { tw_restore_background_under(tw, w); },
        [this] { tw_paint_border_and_title(tw, w, n); },
        [this] { tw_cell_uncovered(tw, w, row, col); },
        [this] { tw_refresh_rect(tw, area); },
        [this] { tw_draw_frame_outline(tw, area, attr); },
        [this] { tw_erase_frame_outline(tw, area); },
        [this] { tw_play_open_effect(tw, w); },
        [this] { tw_play_close_effect(tw, w); },
        [this] { tw_bios_scroll_up(tw, area, n, attr); },
        [this] { tw_bios_scroll_down(tw, area, n, attr); },
        [this] { tw_far_write(tw, col, tw.tw_shadow_screen.cells); },
        [this] { tw_read_screen_cells(tw, row, col, tw.tw_shadow_screen.cells); },
        [this] { tw_get_key(tw); },
        [this] { tw_move_window_interactively(tw, w); },
        [this] { tw_drag_window_frame(tw, area, random.rect(), attr, n, row, col, key); },
    };

    // Any exception other than input_ended passes through and fails the test.
    void run_one_of(const std::vector<std::function<void()>>& operations) {
        draw_arguments();
        try {
            operations.at(static_cast<std::size_t>(random.between(1, static_cast<int>(operations.size())) - 1))();
        } catch (const input_ended&) {
            // A key loop wanted more keys than it was given, which must leave all in order too.
        }
    }

    // The entries in use are 1 to tw_stack_depth; entry 0 is left out, and a depth of 0 gives an
    // empty list.
    std::vector<int> stack() const {
        return {tw.tw_window_stack.begin() + 1, tw.tw_window_stack.begin() + 1 + tw.tw_stack_depth};
    }

    // What must hold for an open window: both corners are on the screen, the buffer has exactly
    // rows x columns cells, at least one cell is inside the border, and the view lies wholly in
    // the buffer. With 9 buffer rows and 2 visible ones, view_row may be 0 to 7. The product is
    // taken in ptrdiff_t so that a damaged record cannot overflow int.
    static bool is_sound(const tw_window& open) {
        return cell_screen::contains(open.top, open.left) && cell_screen::contains(open.bottom, open.right) &&
               std::ssize(open.buffer) == std::ptrdiff_t{open.buffer_rows} * open.buffer_cols &&
               open.visible_height() > 0 && open.visible_width() > 0 && open.view_row >= 0 && open.view_col >= 0 &&
               open.view_row + open.visible_height() <= open.buffer_rows &&
               open.view_col + open.visible_width() <= open.buffer_cols;
    }

    void check_invariants() {
        const std::vector<int> stacked = stack();
        int open_count = 0;
        for (int slot = 0; slot <= tw_max_windows; ++slot) {
            const bool is_open = window(slot).has(tw_flag_open);
            const auto times_stacked = std::ranges::count(stacked, slot);
            open_count += is_open ? 1 : 0;
            // The flags count as 0 or 1 here: a shown window is in the stack exactly once, an open
            // but hidden one at most once, and a closed one not at all.
            ASSERT_TRUE(times_stacked >= window(slot).is_shown() && times_stacked <= is_open) << slot;
            ASSERT_TRUE(!is_open || (slot != 0 && is_sound(window(slot)))) << slot;
        }
        ASSERT_EQ(tw.tw_open_count, open_count);
        // An operation may change these two while it runs but has to put them back, also when it
        // is left by an exception.
        ASSERT_TRUE(tw.tw_cursor_sync && !tw.tw_in_move);
    }
};

TEST_F(tw_random_operations, the_table_and_the_stack_stay_sound) {
    for (int step = 0; step < 300000; ++step) {
        // Even steps take a window operation and odd steps one of the others, 150000 each, so the
        // window operations also meet the odd states left by their neighbours.
        run_one_of(step % 2 == 0 ? window_operations : other_operations);
        // The assertions inside return from check_invariants() alone; this wrapper is what ends
        // the test at the first bad step.
        ASSERT_NO_FATAL_FAILURE(check_invariants()) << "step " << step;
    }
}

TEST_F(tw_random_operations, the_screen_is_always_what_painting_afresh_would_give) {
    for (int step = 0; step < 100000; ++step) {
        run_one_of(window_operations);
        // Builds the expected screen from the background and the windows' own contents, to compare
        // with what piecemeal painting has left in video memory. On failure the message shows the
        // actual screen first and the expected one below it.
        tw.tw_shadow_screen = tw.tw_background_screen;
        tw_repaint_all_windows(tw);
        ASSERT_TRUE(tw.video_memory.cells == tw.tw_shadow_screen.cells)
            << "step " << step << screen({0, 0, 24, 79}) << '\n'
            << picture_of(tw.tw_shadow_screen, {0, 0, 24, 79});
    }
}

}  // namespace
}  // namespace drills
