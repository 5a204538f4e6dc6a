/*
 * Scrolls rectangles of text cells and translates attribute bytes into colours and effects. Both
 * scroll directions run through one helper, with a negative distance for down, and the area is
 * first cut to the screen, so off-screen rows are neither read nor written.
 */
#include "platform/cell_screen.h"

#include <algorithm>

#include "platform/pixel_screen.h"

namespace drills {
namespace {

/// Every row of `area` takes the cells that stood `distance` rows below it, or blanks where there are none.
void pull_rows(cell_screen& screen, cell_rect area, int distance, std::uint8_t attribute) {
    // Rows are read from this copy, because scrolling down in place would overwrite rows that are
    // still to be moved.
    const cell_screen before = screen;
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, cell_screen::rows - 1);
    const int right = std::min(area.right, cell_screen::columns - 1);
    for (int row = top; row <= bottom; ++row) {
        const int source = row + distance;
        // With an area of rows 5 to 10 and a distance of 2, row 5 takes row 7, while row 9 would
        // need row 11 and turns blank.
        const bool kept = distance != 0 && source >= top && source <= bottom;
        for (int column = std::max(area.left, 0); column <= right; ++column) {
            screen.at(row, column) = kept ? before.at(source, column) : cell{' ', attribute};
        }
    }
}

}  // namespace

void cell_screen::scroll_up(cell_rect area, int lines, std::uint8_t attribute) {
    pull_rows(*this, area, lines, attribute);
}

void cell_screen::scroll_down(cell_rect area, int lines, std::uint8_t attribute) {
    pull_rows(*this, area, -lines, attribute);
}

cell_look look_of(std::uint8_t attribute, bool in_colour) {
    const bool blinking = (attribute & 0x80) != 0;
    if (in_colour) {
        // For example, 0x1E gives foreground 14 on background 1.
        return {.foreground = attribute & 0x0F, .background = (attribute >> 4) & 0x07, .blinking = blinking};
    }
    // A monochrome adapter knows four looks: invisible, reverse, underlined and normal.
    switch (attribute & 0x77) {
        // The mask 0x77 drops intensity and blinking, so 0x08 is invisible too.
        case 0x00:
            return {};
        case 0x70:
            return {.foreground = pc_colour::black, .background = pc_colour::light_grey, .blinking = blinking};
        default:
            // Here 0x09 is both bright and underlined: bit 3 picks white, and the low three bits
            // equal 1.
            return {.foreground = (attribute & 0x08) != 0 ? pc_colour::white : pc_colour::light_grey,
                    .underlined = (attribute & 0x07) == 0x01,
                    .blinking = blinking};
    }
}

}  // namespace drills
