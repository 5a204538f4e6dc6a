#pragma once

#include <array>
#include <cstdint>

namespace drills {

constexpr int glyph_width = 8;
constexpr int glyph_height = 14;

/// One byte a pixel row, top row first, leftmost pixel in the highest bit.
using glyph = std::array<std::uint8_t, glyph_height>;

/// Terminus bold for code page 437 (SIL Open Font License, see licenses/). The build writes it with embed_font.cpp.
extern const std::array<glyph, 256> font;

inline const glyph& glyph_of(char character) {
    return font[static_cast<unsigned char>(character)];
}

inline bool has_ink(const glyph& picture, int x, int y) {
    return (picture[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
}

}  // namespace drills
