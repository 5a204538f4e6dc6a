/*
 * Lets the user drag an outline with the arrow keys and gives the window its new place only when
 * the dragging has ended. tw_move_window_interactively checks the window and hands its frame to
 * tw_drag_window_frame, which opens a window for the instructions and runs follow_keys. That loop
 * changes the frame in place, through a reference, so the caller finds the outcome there and the
 * return value tells only of success or failure.
 */
#include <string_view>

#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/keyboard.h"
#include "display/text/lifecycle.h"
#include "display/text/output.h"

namespace drills {
namespace {

constexpr cell_rect status_line = {24, 0, 24, 78};
constexpr std::string_view move_prompt = " Use Arrows to Move Window -- Press End to Change Size -- Return to Quit";
constexpr std::string_view size_prompt = " Use Arrows to Change Size -- Press End to Move Window -- Return to Quit";

struct drag_rules {
    cell_rect limits;
    /// The least and the greatest distance from the top left corner to the bottom right one.
    int least_span;
    cell_position greatest_span;
    int attribute;
    int end_key;
};

cell_rect shifted(cell_rect frame, int rows, int cols) {
    return {frame.top + rows, frame.left + cols, frame.bottom + rows, frame.right + cols};
}

cell_rect moved(cell_rect frame, int key, cell_rect limits) {
    if (key == key_up && frame.top > limits.top) {
        return shifted(frame, -1, 0);
    }
    if (key == key_down && frame.bottom < limits.bottom) {
        return shifted(frame, 1, 0);
    }
    if (key == key_left && frame.left > limits.left) {
        return shifted(frame, 0, -1);
    }
    if (key == key_right && frame.right < limits.right) {
        return shifted(frame, 0, 1);
    }
    return frame;
}

// The top left corner stays put. With the top at 5, a greatest span of 11 rows and a limit of 24,
// the bottom stops at 16; with the top at 20 it stops at 24.
cell_rect resized(cell_rect frame, int key, const drag_rules& rules) {
    if (key == key_up && frame.bottom > frame.top + rules.least_span) {
        --frame.bottom;
    } else if (key == key_down && frame.bottom < std::min(frame.top + rules.greatest_span.row, rules.limits.bottom)) {
        ++frame.bottom;
    } else if (key == key_left && frame.right > frame.left + rules.least_span) {
        --frame.right;
    } else if (key == key_right && frame.right < std::min(frame.left + rules.greatest_span.col, rules.limits.right)) {
        ++frame.right;
    }
    return frame;
}

void follow_keys(tw_system& tw, int status_window, cell_rect& frame, const drag_rules& rules) {
    const scoped_switch overlap_test(tw.tw_overlap_test, true);
    bool resizing = false;
    tw_draw_frame_outline(tw, frame, rules.attribute);
    tw_window_print_at(tw, status_window, 0, 3, move_prompt);
    for (int key = tw_get_key(tw); key != key_enter; key = tw_get_key(tw)) {
        if (key == key_end) {
            resizing = !resizing;
            tw_window_print_at(tw, status_window, 0, 3, resizing ? size_prompt : move_prompt);
        }
        const cell_rect next = resizing ? resized(frame, key, rules) : moved(frame, key, rules.limits);
        if (next != frame) {
            // Erasing comes first, since it would otherwise wipe the cells that the new outline
            // shares with the old one.
            tw_erase_frame_outline(tw, frame);
            frame = next;
            tw_draw_frame_outline(tw, frame, rules.attribute);
        }
        // Tested after the key has had its effect; whichever key ends the loop, the frame keeps
        // its last position.
        if (key == rules.end_key || key == tw.tw_escape_key) {
            return;
        }
    }
}

}  // namespace

int tw_move_window_interactively(tw_system& tw, int w) {
    const tw_window* window = find_shown(tw, w);
    if (window == nullptr) {
        return -1;
    }
    if (window->has(tw_flag_fixed)) {
        return -2;
    }
    // Makes tw_get_key hand over the move key as a plain key, which ends the drag, instead of
    // starting a second move inside this one.
    const scoped_switch in_move(tw.tw_in_move, true);
    cell_rect frame = window->outer();
    const int result = tw_drag_window_frame(tw, frame, whole_screen, window->border_attr, window->border_width(),
                                            window->buffer_rows, window->buffer_cols, tw.tw_move_key);
    if (result == 0) {
        tw_move_resize_window(tw, w, frame);
    }
    return result;
}

int tw_drag_window_frame(tw_system& tw, cell_rect& frame, cell_rect limits, int attribute, int border, int rows,
                         int cols, int end_key) {
    const int status_window = tw_open_window_auto_scheme(tw, status_line, "", tw_flag_visible, 0, 0);
    if (status_window < 0) {
        return -3;
    }
    const auto tidy_up = [&] {
        tw_erase_frame_outline(tw, frame);
        tw_close_window(tw, status_window);
    };
    // Spans are one less than sizes: a buffer of 10 rows in a border allows 10 - 1 + 2 = 11, a
    // frame of 12 rows, and the least span of 2 leaves one cell inside.
    const int borders = border != 0 ? 2 : 0;
    frame = bounded(frame);
    try {
        follow_keys(tw, status_window, frame,
                    {.limits = limits,
                     .least_span = borders,
                     .greatest_span = {bounded(rows) - 1 + borders, bounded(cols) - 1 + borders},
                     .attribute = attribute,
                     .end_key = end_key});
    } catch (...) {
        // Reading a key may throw `input_ended`; the outline and the instructions must go then
        // too.
        tidy_up();
        throw;
    }
    tidy_up();
    return 0;
}

}  // namespace drills
