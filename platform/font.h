#pragma once

#include <array>
#include <cstdint>

namespace drills {

constexpr int glyph_width = 8;
constexpr int glyph_height = 14;

/// One byte a pixel row, top row first, leftmost pixel in the highest bit.
using glyph = std::array<std::uint8_t, glyph_height>;

/// The pictures of code page 437.
using typeface = std::array<glyph, 256>;

// Terminus bold (SIL Open Font License, see licenses/). The build writes both with embed_font.cpp.
extern const typeface font;
/// For exponents: 6 x 12 pixels in the top left corner of the cell, close to their base and clear of what follows.
extern const typeface small_font;

inline const glyph& glyph_of(char character, const typeface& face = font) {
    return face[static_cast<unsigned char>(character)];
}

inline bool has_ink(const glyph& picture, int x, int y) {
    return (picture[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
}

}  // namespace drills
