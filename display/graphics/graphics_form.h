#pragma once

namespace drills {

/// Which of the mark-up a program typesets.
enum class renderer_variant { radical, superscript_and_fraction, superscript };

/// How far the selection band reaches beyond its row.
struct band_form {
    int rows_above = 0;
    int pixels_above = 4;
    int pixels_below = 1;
};

/// Takes in the overbar of a radical.
constexpr band_form radical_band{.pixels_above = 8, .pixels_below = 2};
/// Takes in a whole fraction.
constexpr band_form three_row_band{.rows_above = 2, .pixels_above = 0, .pixels_below = 3};

/// Where the programs' typesetting and windows differ.
struct graphics_form {
    renderer_variant renderer = renderer_variant::radical;
    band_form band;
    /// Pixels added at the foot of a plain window, to make room for a denominator that holds a radical.
    int window_extra_height = 0;
    /// Pixels by which a denominator with a square root and a superscript stands above the foot of its row.
    int root_denominator_lift = 4;
};

/// For programs whose problems and answers are fractions of radicals.
constexpr graphics_form radical_fraction_form{
    .band = three_row_band, .window_extra_height = 3, .root_denominator_lift = 2};

}  // namespace drills
