/*
 * Paints a screen of text cells into a picture of pixels and hands the picture to the window. The
 * picture is kept between calls together with a copy of the cells it shows, so only cells that
 * differ are painted again. On the first call there is no copy, and the whole screen is painted.
 */
#include "platform/cell_display.h"

#include <algorithm>

#include "platform/font.h"

namespace drills {
namespace {

constexpr std::uint8_t solid_row = 0xFF;

bool has_cursor(const cell_screen& screen, int row, int column) {
    return screen.cursor_row == row && screen.cursor_column == column;
}

glyph shape_of(char character) {
    glyph shape = character == '\0' ? glyph{} : glyph_of(character);
    if (character == '_') {  // a row of them is the overbar of a radical, so they must join
        std::ranges::replace_if(
            shape, [](std::uint8_t row) { return row != 0; }, solid_row);
    }
    return shape;
}

// Paints foreground and background pixels alike, so the cell's former content is fully replaced.
void draw_cell(pixel_screen& picture, const cell_screen& screen, int row, int column, bool in_colour) {
    const cell& drawn = screen.at(row, column);
    const cell_look look = look_of(drawn.attribute, in_colour);
    glyph shape = shape_of(drawn.character);
    // An underline fills the bottom row of the glyph; the cursor fills that row and the one above,
    // so it stays visible on an underlined cell.
    if (look.underlined || has_cursor(screen, row, column)) {
        shape[glyph_height - 1] = solid_row;
    }
    if (has_cursor(screen, row, column)) {
        shape[glyph_height - 2] = solid_row;
    }
    for (int y = 0; y < glyph_height; ++y) {
        std::uint8_t* pixel = picture.row(row * glyph_height + y).data() + std::ptrdiff_t{column} * glyph_width;
        for (int x = 0; x < glyph_width; ++x) {
            pixel[x] = static_cast<std::uint8_t>(has_ink(shape, x, y) ? look.foreground : look.background);
        }
    }
}

}  // namespace

void cell_display::show(const cell_screen& screen) {
    const bool in_colour = has_colour();
    for (int row = 0; row < cell_screen::rows; ++row) {
        for (int column = 0; column < cell_screen::columns; ++column) {
            // The cursor is compared apart from the cells: moving it from column 4 to 5 changes no
            // cell, yet both must be repainted.
            if (!drawn_ || drawn_->at(row, column) != screen.at(row, column) ||
                has_cursor(*drawn_, row, column) != has_cursor(screen, row, column)) {
                draw_cell(picture_, screen, row, column, in_colour);
            }
        }
    }
    // Must follow the loop, which compares against the former screen.
    drawn_ = screen;
    window_->show(picture_);
}

}  // namespace drills
