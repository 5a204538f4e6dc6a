/*
 * Turns a screen back into the text on it. A cell screen already holds characters; a pixel screen
 * is cut into glyph-sized pictures, which are looked up in a table built from the font. Either way
 * a row is gathered in the code page and converted to UTF-8 at the end.
 */
#include "tests/support/screen_text.h"

#include <map>

#include "platform/code_page.h"
#include "platform/font.h"

namespace drills {
namespace {

const std::map<glyph, char>& letters_by_picture() {
    static const std::map<glyph, char> letters = [] {
        std::map<glyph, char> known;
        for (const char letter : from_utf8("↑↓éöü²±≤≥")) {
            known[glyph_of(letter)] = letter;
        }
        // These come second, so a printable ASCII character wins if two characters share a
        // picture.
        for (char letter = '!'; letter <= '~'; ++letter) {
            known[glyph_of(letter)] = letter;
        }
        return known;
    }();
    return letters;
}

char letter_at(const pixel_screen& screen, int left, int top) {
    const int paper = screen.at(left + glyph_width - 1, top);  // no letter has ink in this corner
    glyph picture{};
    for (int y = top; std::uint8_t & bits : picture) {
        for (int x = left; x < left + glyph_width; ++x) {
            // The leftmost pixel ends up in the highest bit: ink in the first and last of eight
            // columns gives 0x81. Comparing with the paper makes the actual colours irrelevant.
            bits = static_cast<std::uint8_t>(bits << 1 | (screen.at(x, y) != paper ? 1 : 0));
        }
        ++y;
    }
    const auto found = letters_by_picture().find(picture);
    return found != letters_by_picture().end() ? found->second : ' ';
}

/// A centred title may stand half a cell off the grid, and the status line stands a pixel above it.
char letter_near(const pixel_screen& screen, int column, int row) {
    const int left = column * glyph_width;
    const int top = row * glyph_height;
    char letter = letter_at(screen, left, top);
    // The last column is left out because half a cell further right would run past the edge of the
    // screen.
    if (letter == ' ' && column + 1 < cell_screen::columns) {
        letter = letter_at(screen, left + glyph_width / 2, top);
    }
    if (letter == ' ' && row + 1 == cell_screen::rows) {
        letter = letter_at(screen, left, top - 1);
    }
    return letter;
}

}  // namespace

std::string row_text(const pixel_screen& screen, int row) {
    std::string letters;
    for (int column = 0; column < cell_screen::columns; ++column) {
        letters += letter_near(screen, column, row);
    }
    return to_utf8(letters);
}

std::string row_text(const cell_screen& screen, int row) {
    std::string letters;
    for (int column = 0; column < cell_screen::columns; ++column) {
        letters += screen.at(row, column).character;
    }
    return to_utf8(letters);
}

}  // namespace drills
