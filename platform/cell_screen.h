#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace drills {

/// A code page 437 character and its attribute: bits 0 to 3 foreground, 4 to 6 background, 7 blinking.
struct cell {
    char character = ' ';
    std::uint8_t attribute = 0x07;

    bool operator==(const cell&) const = default;
};

/// Rows and columns of cells, edges included.
struct cell_rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const cell_rect&) const = default;
};

/// Text video memory, row by row, and the hardware cursor.
struct cell_screen {
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    std::array<cell, std::size_t{rows} * columns> cells{};
    /// A cursor placed off the screen is not shown.
    int cursor_row = 0;
    int cursor_column = 0;

    static bool contains(int row, int column) { return row >= 0 && row < rows && column >= 0 && column < columns; }

    cell& at(int row, int column) { return cells[index_of(row, column)]; }
    const cell& at(int row, int column) const { return cells[index_of(row, column)]; }

    bool shows_cursor() const { return contains(cursor_row, cursor_column); }

    /// Move the on-screen part of `area` by `lines`; blanks in `attribute` enter. Zero lines clears the area.
    void scroll_up(cell_rect area, int lines, std::uint8_t attribute);
    void scroll_down(cell_rect area, int lines, std::uint8_t attribute);

    bool operator==(const cell_screen&) const = default;

private:
    static std::size_t index_of(int row, int column) {
        return static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(column);
    }
};

/// How an adapter shows an attribute.
struct cell_look {
    int foreground = 0;
    int background = 0;
    bool underlined = false;
    bool blinking = false;
};

cell_look look_of(std::uint8_t attribute, bool in_colour);

}  // namespace drills
