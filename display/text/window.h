#pragma once

#include <string>
#include <vector>

#include "platform/cell_screen.h"

namespace drills {

// Border styles, as boxes take them.
constexpr int tw_style_double = 0;
constexpr int tw_style_single = 1;
constexpr int tw_style_mixed = 2;  ///< Single vertical lines, double horizontal ones.

/// A sum of the `tw_flag_` bits, one `tw_border_` value and one `tw_effect_` value.
using tw_window_flags = int;

constexpr tw_window_flags tw_flag_open = 0x1;  ///< Only the library sets it.
constexpr tw_window_flags tw_flag_border = 0x2;
constexpr tw_window_flags tw_flag_visible = 0x4;
constexpr tw_window_flags tw_flag_cursor = 0x8;   ///< The hardware cursor shows while the window is current.
constexpr tw_window_flags tw_flag_scroll = 0x10;  ///< Past the last row the buffer scrolls; else row 0 follows.
constexpr tw_window_flags tw_flag_border_style = 0x60;
constexpr tw_window_flags tw_flag_control_keys = 0x80;  ///< Return, tab, the arrows and their like move the cursor.
constexpr tw_window_flags tw_flag_insert = 0x100;
constexpr tw_window_flags tw_flag_word_wrap = 0x200;
constexpr tw_window_flags tw_flag_margins = 0x800;
constexpr tw_window_flags tw_flag_fixed = 0x1000;  ///< The user cannot move or resize the window.
constexpr tw_window_flags tw_flag_effect = 0x6000;

// The values of the `tw_flag_border_style` bits. They show only together with `tw_flag_border`.
constexpr int tw_border_style_shift = 5;
constexpr tw_window_flags tw_border_double = tw_style_double << tw_border_style_shift;
constexpr tw_window_flags tw_border_single = tw_style_single << tw_border_style_shift;
constexpr tw_window_flags tw_border_mixed = tw_style_mixed << tw_border_style_shift;

// The values of the `tw_flag_effect` bits.
constexpr tw_window_flags tw_effect_none = 0;
constexpr tw_window_flags tw_effect_centre = 0x2000;
constexpr tw_window_flags tw_effect_corner = 0x4000;
constexpr tw_window_flags tw_effect_roll = 0x6000;

/// A rectangle of the screen whose interior is a view into a buffer of cells.
struct tw_window {
    tw_window_flags flags = 0;
    // On the screen, border included.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    char fill_char = ' ';
    int border_attr = 0;
    int clear_attr = 0;
    int text_attr = 0;
    int reverse_attr = 0;
    int emphasis_attr = 0;
    int title_attr = 0;
    std::string title;

    // Never smaller than the interior.
    int buffer_cols = 0;
    int buffer_rows = 0;
    // In the buffer. A control key may leave the cursor just outside; it is wrapped before its next use.
    int cursor_col = 0;
    int cursor_row = 0;
    // The buffer cell in the interior's top left corner.
    int view_row = 0;
    int view_col = 0;
    /// Row by row; empty once the window is closed.
    std::vector<cell> buffer;
    int left_margin = 0;
    int right_margin = 0;

    bool has(tw_window_flags flag) const { return (flags & flag) != 0; }
    bool is_shown() const { return has(tw_flag_open) && has(tw_flag_visible); }

    int border_width() const { return has(tw_flag_border) ? 1 : 0; }
    int visible_height() const { return bottom - top + 1 - 2 * border_width(); }
    int visible_width() const { return right - left + 1 - 2 * border_width(); }

    cell_rect outer() const { return {top, left, bottom, right}; }
    cell_rect interior() const {
        const int border = border_width();
        return {top + border, left + border, bottom - border, right - border};
    }

    bool operator==(const tw_window&) const = default;
};

}  // namespace drills
