#pragma once

namespace drills {

// The marks inside formula texts, as code page 437 bytes.

/// Raises what follows it, up to the next mark, and sets it in a smaller face.
constexpr char superscript_mark = '^';
/// Mark, index character, radicand, mark. The index '2' is not drawn.
constexpr char radical_mark = '\xFB';
/// Mark, numerator, mark, denominator, mark.
constexpr char fraction_mark = '$';
/// Mark, index character, numerator, mark, denominator, mark: a fraction under one radical sign.
constexpr char radical_fraction_mark = '\x9C';
constexpr char division_glyph = '\xF6';
constexpr char dot_glyph = '\xFA';

/// How much of the mark-up a line is read for.
enum class line_kind {
    plain,     ///< none: every byte is a character
    formula,   ///< superscripts, radicals and glyphs
    fraction,  ///< fractions too; such a line reaches up into the two rows above it
};

}  // namespace drills
