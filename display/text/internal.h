#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "display/text/system.h"

namespace drills {

// What the library's own files share. Its callers have no need of it.

struct cell_position {
    int row = 0;
    int col = 0;
};

constexpr cell_rect whole_screen = {0, 0, cell_screen::rows - 1, cell_screen::columns - 1};

inline int width_of(cell_rect area) {
    return area.right - area.left + 1;
}

inline int height_of(cell_rect area) {
    return area.bottom - area.top + 1;
}

inline bool is_empty(cell_rect area) {
    return area.bottom < area.top || area.right < area.left;
}

inline bool contains(cell_rect area, int row, int col) {
    return row >= area.top && row <= area.bottom && col >= area.left && col <= area.right;
}

inline cell_rect overlap(cell_rect a, cell_rect b) {
    return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom), std::min(a.right, b.right)};
}

/// Coordinates and counts are 16-bit quantities. Cut down to that, a caller's numbers add up without overflow.
inline int bounded(int number) {
    return std::clamp(number, INT16_MIN, INT16_MAX);
}

inline cell_rect bounded(cell_rect area) {
    return {bounded(area.top), bounded(area.left), bounded(area.bottom), bounded(area.right)};
}

/// Brings a position into a grid whose rows follow each other, the first following the last.
inline cell_position wrapped(cell_position at, int rows, int cols) {
    const auto modulo = [](int number, int size) { return (number % size + size) % size; };
    const int carry = at.col >= cols ? 1 : at.col < 0 ? -1 : 0;
    return {modulo(at.row % rows + carry, rows), modulo(at.col, cols)};
}

/// Only the low byte of either number counts.
inline cell make_cell(int character, int attribute) {
    return {static_cast<char>(character), static_cast<std::uint8_t>(attribute)};
}

/// For a number that is known not to be negative.
inline std::size_t as_size(int number) {
    return static_cast<std::size_t>(number);
}

inline tw_window& record_of(tw_system& tw, int slot) {
    return tw.tw_window_table[as_size(slot)];
}

/// The handles in the stack, bottom first.
inline std::span<int> stacked_windows(tw_system& tw) {
    return std::span(tw.tw_window_stack).subspan(1, as_size(tw.tw_stack_depth));
}

/// Null unless `w` names an open window.
inline tw_window* find_open(tw_system& tw, int w) {
    const bool open = w >= 1 && w <= tw_max_windows && record_of(tw, w).has(tw_flag_open);
    return open ? &record_of(tw, w) : nullptr;
}

/// Null unless `w` names an open window that is not hidden.
inline tw_window* find_shown(tw_system& tw, int w) {
    tw_window* window = find_open(tw, w);
    return window != nullptr && window->is_shown() ? window : nullptr;
}

/// Whether output goes to the current window, rather than straight to the screen.
inline bool in_window_mode(const tw_system& tw) {
    return tw.tw_open_count != 0 && !tw.tw_direct_screen_mode;
}

/// The attribute of text that is written to `w` without one.
inline int plain_text_attr(tw_system& tw, int w) {
    const tw_window* window = find_open(tw, w);
    return in_window_mode(tw) && window != nullptr ? window->text_attr : tw.tw_default_text_attr;
}

inline void hand_out_cursor(tw_system& tw, const tw_window& window) {
    tw.tw_cursor_row = window.cursor_row;
    tw.tw_cursor_col = window.cursor_col;
}

/// Holds a switch in one position until the scope is left, by an exception too.
class scoped_switch {
public:
    scoped_switch(bool& setting, bool value) : held_(setting), before_(std::exchange(setting, value)) {}
    scoped_switch(const scoped_switch&) = delete;
    scoped_switch& operator=(const scoped_switch&) = delete;
    ~scoped_switch() { held_ = before_; }

private:
    bool& held_;
    bool before_;
};

}  // namespace drills
