/*
 * Look-up tables for drawing windows: line characters by border style, and attributes by scheme
 * number. Both are filled by position, so the order of rows and fields carries their meaning. The
 * two scheme tables share a type, so either can fill `tw_colour_schemes`.
 */
#pragma once

#include <array>
#include <cstddef>

#include "display/text/window.h"

namespace drills {

struct tw_line_chars {
    char vertical;
    char horizontal;
    char top_left;
    char top_right;
    char bottom_left;
    char bottom_right;
    // A tee is named for the edge it stands on, not for where its arm points: `left_tee` is ├.
    char left_tee;
    char right_tee;
    char bottom_tee;
    char top_tee;
    char cross;
};

/// By border style.
inline constexpr std::array<tw_line_chars, 3> tw_border_chars = {{
    {'\xBA', '\xCD', '\xC9', '\xBB', '\xC8', '\xBC', '\xCC', '\xB9', '\xCA', '\xCB', '\xCE'},  // ║═╔╗╚╝╠╣╩╦╬
    {'\xB3', '\xC4', '\xDA', '\xBF', '\xC0', '\xD9', '\xC3', '\xB4', '\xC1', '\xC2', '\xC5'},  // │─┌┐└┘├┤┴┬┼
    {'\xB3', '\xCD', '\xD5', '\xB8', '\xD4', '\xBE', '\xC6', '\xB5', '\xCF', '\xD1', '\xD8'},  // │═╒╕╘╛╞╡╧╤╪
}};

/// A number that names no style gives single lines.
constexpr const tw_line_chars& tw_line_chars_of(int style) {
    // The two style bits of the window flags can hold 3, which lies past the table and so gives
    // single lines.
    const bool known = style >= tw_style_double && style <= tw_style_mixed;
    return tw_border_chars[static_cast<std::size_t>(known ? style : tw_style_single)];
}

/// The attributes that a window takes when it is opened.
struct tw_colour_scheme {
    int border;
    int clear;
    int text;
    int emphasis;
    int reverse;
    int title;
};

// `tw_scheme_by_slot` reaches only schemes 0 to 9; 10 and 11 have to be asked for by number.
constexpr int tw_scheme_count = 12;
using tw_scheme_table = std::array<tw_colour_scheme, tw_scheme_count>;

// With a background factor of 16, 0x1E is foreground 0x0E on background 1.
inline constexpr tw_scheme_table tw_initial_colour_schemes = {{
    {0x0B, 0x0A, 0x0A, 0x0B, 0x0E, 0x0B},
    {0x70, 0x1E, 0x1E, 0x1F, 0x70, 0x70},
    {0x47, 0x74, 0x74, 0x70, 0x4F, 0x74},
    {0x1F, 0x0B, 0x0B, 0x0E, 0x1E, 0x71},
    {0x2F, 0x0A, 0x0A, 0x0E, 0x2F, 0x2F},
    {0x0F, 0x0E, 0x0E, 0x0B, 0x30, 0x0F},
    {0x74, 0x0F, 0x0F, 0x04, 0x71, 0x4F},
    {0x70, 0x30, 0x30, 0x30, 0x30, 0x70},
    {0x70, 0x6F, 0x6F, 0x6F, 0x6F, 0x70},
    {0x70, 0x1F, 0x1F, 0x1F, 0x1F, 0x70},
    {0x70, 0x0F, 0x0F, 0x0F, 0x0F, 0x4F},
    {0x4F, 0x70, 0x70, 0x70, 0x70, 0x4F},
}};

/// All alike: bright border and title, normal text, underlined emphasis.
inline constexpr tw_scheme_table tw_mono_schemes = [] {
    tw_scheme_table schemes{};
    schemes.fill({0x0F, 0x07, 0x07, 0x01, 0x70, 0x0F});
    return schemes;
}();

}  // namespace drills
