/*
 * Takes windows through their life: a record is initialised in a free slot, activated, shown,
 * hidden, selected, moved and closed. Three things must agree throughout: the flags in the
 * records, tw_open_count, and the stack with tw_stack_depth, which gives the order of overlap from
 * the bottom up. A window enters the stack when it is first shown and leaves it when closed, so a
 * hidden one keeps its place. Showing and hiding change the shadow screen first, and an effect
 * then carries the result to the screen.
 */
#include "display/text/lifecycle.h"

#include <new>
#include <span>
#include <vector>

#include "display/text/composition.h"
#include "display/text/effects.h"
#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/video.h"
#include "display/text/view.h"

namespace drills {
namespace {

/// Five hundred screens: far beyond any use, and no strain on memory.
constexpr std::int64_t max_buffer_cells = 1'000'000;

// A border needs a row or column on either side and one cell between: with the top at 5, the
// bottom must be 7 or more.
bool can_hold_window(cell_rect area, int flags) {
    const int borders = (flags & tw_flag_border) != 0 ? 2 : 0;
    return cell_screen::contains(area.top, area.left) && cell_screen::contains(area.bottom, area.right) &&
           area.top + borders <= area.bottom && area.left + borders <= area.right;
}

// Multiplies in 64 bits: 32767 rows by 30 columns make 983010 cells and pass, by 31 they make
// 1015777 and fail. What passes can be multiplied as int later.
bool can_hold_buffer(int rows, int cols) {
    return rows == bounded(rows) && cols == bounded(cols) && std::int64_t{rows} * cols <= max_buffer_cells;
}

bool is_free_slot(tw_system& tw, int slot) {
    return slot >= 0 && slot <= tw_max_windows && find_open(tw, slot) == nullptr;
}

void place(tw_window& window, cell_rect area) {
    window.top = area.top;
    window.left = area.left;
    window.bottom = area.bottom;
    window.right = area.right;
}

// A window already in the stack returns to its old place, perhaps beneath others, so everything is
// repainted; a new one goes on top and is painted alone.
void put_on_screen(tw_system& tw, int w) {
    if (tw_stack_contains(tw, w)) {
        tw_repaint_all_windows(tw);
    } else {
        tw_paint_window(tw, w);
        // The depth grows first, because tw_stack_push_top writes into the last entry that the
        // depth covers.
        ++tw.tw_stack_depth;
        tw_stack_push_top(tw, w);
    }
    tw_play_open_effect(tw, w);
    tw_sync_window_cursor(tw, tw.tw_current_window);
}

void take_off_shadow_screen(tw_system& tw, int w) {
    tw_restore_background_under(tw, w);
    tw_repaint_other_windows(tw, w);
}

}  // namespace

void tw_init(tw_system& tw, bool capture) {
    tw_init_base_window(tw);
    const int adapter = tw_detect_adapter(tw);
    tw.tw_video_io_mode = adapter == tw_adapter_colour ? tw_io_retrace : tw_io_direct;
    tw.tw_video_segment = adapter == tw_adapter_monochrome ? 0xB000 : 0xB800;
    tw.tw_video_status_port = adapter == tw_adapter_monochrome ? 0x3BA : 0x3DA;
    if (adapter == tw_adapter_monochrome || adapter == tw_adapter_other_monochrome) {
        tw_load_mono_schemes(tw);
    }
    if (capture) {
        tw_capture_screen(tw);
    } else {
        tw_clear_screen(tw);
    }
}

void tw_shutdown(tw_system& tw, bool all) {
    if (all) {
        const std::span<int> stack = stacked_windows(tw);
        // A copy, since each close shifts the stack while the loop runs. It goes from the top
        // down.
        for (const int w : std::vector<int>(stack.rbegin(), stack.rend())) {
            tw_close_window(tw, w);
        }
    }
    tw_bios_set_cursor(tw, 23, 0);
    tw_set_cursor_visible(tw, 1);
}

// Slot 0 is filled but never opened: find_open knows slots from 1 and tw_activate_new_window
// refuses 0.
void tw_init_base_window(tw_system& tw) {
    tw_init_window_record(tw, 0, 0, whole_screen, ' ', tw.tw_default_clear_attr, 0, tw.tw_default_text_attr,
                          tw.tw_default_reverse_attr, tw.tw_default_emphasis_attr, 0, "", 0, 0);
}

void tw_load_mono_schemes(tw_system& tw) {
    tw.tw_colour_schemes = tw_mono_schemes;
}

int tw_open_window(tw_system& tw, cell_rect area, std::string_view title, int flags, int rows, int cols, int scheme,
                   char fill) {
    if (scheme < tw_scheme_by_slot || scheme >= tw_scheme_count) {
        return -1;
    }
    int slot = 1;
    // With every slot taken, the loop ends one past tw_max_windows, where find_open gives null,
    // and tw_init_window_record then refuses the slot.
    while (find_open(tw, slot) != nullptr) {
        ++slot;
    }
    // By slot, the last digit chooses: slot 12 takes scheme 2, slot 10 scheme 0.
    const tw_colour_scheme& colours = tw.tw_colour_schemes[as_size(scheme == tw_scheme_by_slot ? slot % 10 : scheme)];
    if (tw_init_window_record(tw, slot, flags, area, fill, colours.clear, colours.border, colours.text, colours.reverse,
                              colours.emphasis, colours.title, title, rows, cols) != 0) {
        return -1;
    }
    tw_activate_new_window(tw, slot);
    return slot;
}

int tw_open_window_simple(tw_system& tw, cell_rect area, std::string_view title) {
    return tw_open_window_auto_scheme(tw, area, title, tw.tw_default_window_flags, 0, 0);
}

int tw_open_window_auto_scheme(tw_system& tw, cell_rect area, std::string_view title, int flags, int rows, int cols) {
    return tw_open_window(tw, area, title, flags, rows, cols, tw_scheme_by_slot, ' ');
}

int tw_init_window_record(tw_system& tw, int slot, int flags, cell_rect area, char fill, int clear_attr,
                          int border_attr, int text_attr, int reverse_attr, int emphasis_attr, int title_attr,
                          std::string_view title, int rows, int cols) {
    if (!is_free_slot(tw, slot) || !can_hold_window(area, flags)) {
        return -1;
    }
    // Built aside and moved into the table at the end, so that a failure leaves the slot as it
    // was. The window stays closed until it is activated.
    tw_window window = {.flags = flags & ~tw_flag_open,
                        .fill_char = fill,
                        .border_attr = border_attr,
                        .clear_attr = clear_attr,
                        .text_attr = text_attr,
                        .reverse_attr = reverse_attr,
                        .emphasis_attr = emphasis_attr,
                        .title_attr = title_attr};
    place(window, area);
    window.buffer_rows = std::max(rows, window.visible_height());
    window.buffer_cols = std::max(cols, window.visible_width());
    if (!can_hold_buffer(window.buffer_rows, window.buffer_cols)) {
        return -1;
    }
    try {
        window.title = title;
        window.buffer.assign(as_size(window.buffer_rows * window.buffer_cols), {0, 0});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    window.right_margin = window.buffer_cols - 1;
    record_of(tw, slot) = std::move(window);
    return 0;
}

int tw_activate_new_window(tw_system& tw, int w) {
    // An empty buffer marks a slot that was not initialised, or whose window has been closed.
    if (w == 0 || !is_free_slot(tw, w) || record_of(tw, w).buffer.empty()) {
        return -1;
    }
    if (tw.tw_background_pending) {
        tw_blank_screen_buffers(tw);
    }
    tw_window& window = record_of(tw, w);
    window.flags |= tw_flag_open;
    ++tw.tw_open_count;
    tw.tw_current_window = w;
    tw_fill_window_buffer(tw, w, window.clear_attr);
    if (window.is_shown()) {
        put_on_screen(tw, w);
    }
    return 0;
}

int tw_show_window(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    if (!window->is_shown()) {
        window->flags |= tw_flag_visible;
        put_on_screen(tw, w);
    }
    return 0;
}

int tw_hide_window(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    if (window->is_shown()) {
        window->flags &= ~tw_flag_visible;
        take_off_shadow_screen(tw, w);
        if (w == tw.tw_current_window) {
            tw_hide_cursor(tw);
        }
        tw_play_close_effect(tw, w);
    }
    return 0;
}

int tw_close_window(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    const bool was_shown = window->is_shown();
    if (was_shown) {
        take_off_shadow_screen(tw, w);
        tw_play_close_effect(tw, w);
    }
    if (tw_stack_contains(tw, w)) {
        tw_stack_remove(tw, w);
        // Lowered after the removal, which must still see the last entry: 3, 5, 7 without 5
        // becomes 3, 7 and a leftover that the lower depth cuts off.
        --tw.tw_stack_depth;
    }
    // Cleared after the effect, which plays for open windows alone.
    window->flags &= ~tw_flag_open;
    window->buffer = std::vector<cell>();
    --tw.tw_open_count;

    if (was_shown && tw.tw_stack_depth > 0) {
        if (w == tw.tw_current_window) {
            // tw_current_window still names the closed window, so the selection counts as a change
            // and the next window, if shown, is redrawn.
            tw_select_window(tw, stacked_windows(tw).back());
        } else {
            tw_sync_window_cursor(tw, tw.tw_current_window);
        }
    }
    return 0;
}

int tw_select_window(tw_system& tw, int w) {
    const tw_window* window = find_open(tw, w);
    if (window == nullptr) {
        return -1;
    }
    // Worked out before tw_current_window changes, or it would always be false.
    const bool comes_forward = window->is_shown() && w != tw.tw_current_window;
    tw.tw_current_window = w;
    if (tw_stack_contains(tw, w)) {
        tw_stack_push_top(tw, w);
    }
    if (comes_forward) {
        tw_update_window(tw, w);
        tw_sync_window_cursor(tw, w);
    }
    hand_out_cursor(tw, *window);
    return 0;
}

int tw_move_resize_window(tw_system& tw, int w, cell_rect area) {
    tw_window* window = find_shown(tw, w);
    if (window == nullptr) {
        return -1;
    }
    if (!can_hold_window(area, window->flags)) {
        return -2;
    }
    // Hidden while the record still holds the old rectangle, which has to be cleared and is what
    // the close effect covers.
    tw_hide_window(tw, w);
    place(*window, area);
    // The buffer keeps its size, so the frame gives way: 20 visible rows over a buffer of 15 bring
    // the bottom up by 5.
    window->bottom -= std::max(window->visible_height() - window->buffer_rows, 0);
    window->right -= std::max(window->visible_width() - window->buffer_cols, 0);
    window->view_row = 0;
    window->view_col = 0;
    tw_keep_cursor_in_view(tw, w);
    return tw_show_window(tw, w);
}

bool tw_stack_contains(tw_system& tw, int w) {
    return std::ranges::count(stacked_windows(tw), w) > 0;
}

void tw_stack_remove(tw_system& tw, int w) {
    const std::span<int> stack = stacked_windows(tw);
    std::shift_left(std::ranges::find(stack, w), stack.end(), 1);
}

// With 3, 5, 7 stacked, raising 5 closes the gap to 3, 7 and puts 5 last.
void tw_stack_push_top(tw_system& tw, int w) {
    if (find_open(tw, w) != nullptr && tw.tw_stack_depth > 0) {
        tw_stack_remove(tw, w);
        stacked_windows(tw).back() = w;
    }
}

}  // namespace drills
