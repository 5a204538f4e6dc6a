/*
 * Turns parts of a simulated text screen into strings that tests can compare, and starts the
 * window library on a scripted console for each test. A test opens windows and writes through
 * `tw`, then reads `tw.video_memory` back as a picture of characters or of attributes. Cells that
 * still match the dotted background were left alone or put back.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display/text/lifecycle.h"
#include "display/text/output.h"
#include "platform/code_page.h"
#include "tests/support/scripted_console.h"

namespace drills {

/// Rows of characters, which a failure prints one below the other.
struct picture {
    std::vector<std::string> rows;

    picture(std::initializer_list<std::string> lines = {}) : rows(lines) {}
    bool operator==(const picture&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const picture& shown) {
        for (const std::string& row : shown.rows) {
            out << "\n    |" << row << '|';
        }
        return out;
    }
};

// The result is UTF-8, so a character outside ASCII takes several bytes and a row's string can be
// longer than its number of columns.
inline std::string character_of(cell shown) {
    return to_utf8({&shown.character, 1});
}

// Two hexadecimal digits and a space: 0x1E gives 30 / 16 = 1 and 30 % 16 = 14, hence "1E ".
inline std::string attribute_of(cell shown) {
    const char* digits = "0123456789ABCDEF";
    return {digits[shown.attribute / 16], digits[shown.attribute % 16], ' '};
}

// Both ends of the area count: {0, 0, 1, 1} gives two rows of two cells.
inline picture picture_of(const cell_screen& screen, cell_rect area, std::string (*describe)(cell) = character_of) {
    picture result;
    for (int row = area.top; row <= area.bottom; ++row) {
        std::string& line = result.rows.emplace_back();
        for (int col = area.left; col <= area.right; ++col) {
            line += describe(screen.at(row, col));
        }
    }
    return result;
}

/// The library just started, on a screen full of dots that is its background.
class text_fixture : public testing::Test {
public:
    using position = std::pair<int, int>;
    static constexpr int framed = tw_flag_visible | tw_flag_border | tw_border_single;

    scripted_console console;
    // Must stay below `console`: members are built in the order of declaration, and this one is
    // built from it.
    tw_system tw{console};

    text_fixture() {
        tw.video_memory.cells.fill({'.', 0x07});
        tw_init(tw, true);
    }

    /// In scheme 1: text 0x1E, border 0x70.
    int open(cell_rect area, int flags, char fill = ' ', int rows = 0, int cols = 0) {
        return tw_open_window(tw, area, "", flags, rows, cols, 1, fill);
    }

    tw_window& window(int w) { return tw.tw_window_table.at(static_cast<std::size_t>(w)); }
    picture screen(cell_rect area) const { return picture_of(tw.video_memory, area); }
    picture attributes(cell_rect area) const { return picture_of(tw.video_memory, area, attribute_of); }
    position cursor(int w) { return {window(w).cursor_row, window(w).cursor_col}; }
    position view(int w) { return {window(w).view_row, window(w).view_col}; }
    position hardware_cursor() const { return {tw.video_memory.cursor_row, tw.video_memory.cursor_column}; }
    bool only_background() const { return tw.video_memory.cells == tw.tw_background_screen.cells; }
};

}  // namespace drills
