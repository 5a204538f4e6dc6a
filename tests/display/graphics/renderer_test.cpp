/*
 * Checks where raised characters, radicals and fractions land on the screen. `write` puts one line
 * on a fresh screen in the form set in `display`, so the form has to be set first. The tests then
 * search for the letter Q, compare pictures or measure the extent of what was drawn.
 */
#include "display/graphics/renderer.h"

#include "platform/code_page.h"
#include "platform/font.h"
#include "tests/display/graphics/graphics_fixture.h"

namespace drills {
namespace {

using offset = std::pair<int, int>;

/// Sets lines, white on black, with their first cell at (`left`, `top`).
class formula_renderer : public graphics_fixture {
protected:
    // The cell that `write` aims at: column 1 and row 2 inside a border one cell wide, so 64 + 2 *
    // 8 = 80 and 28 + 3 * 14 = 70.
    static constexpr int left = 80;
    static constexpr int top = 70;

    void write(line_kind line_type, const std::string& text) {
        kernel_set_mode(kernel, kernel_mode::graphics);
        write_text_at(display, line_type, {64, 28, 639, 349}, 1, 2, from_utf8(text), window_style::reading);
    }

    // Compares ink only, whatever its colour. The top and bottom rows and the last column are left
    // out, so a bar or a neighbour that touches them does not spoil the match.
    bool shows_at(const glyph& shape, int x, int y) const {
        for (int row = 1; row < glyph_height - 1; ++row) {
            for (int column = 0; column < glyph_width - 1; ++column) {
                if (has_ink(shape, column, row) != (screen.at(x + column, y + row) != 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    /// How far right of and below an ordinary first character a character stands.
    std::optional<offset> place_of(const glyph& shape) const {
        // The first match from the top wins, so a text should hold the shape once. The range
        // starts left of and above the first character because an index stands at (-1, -7) and a
        // numerator as high as -22.
        for (int y = -40; y < 20; ++y) {
            for (int x = -8; x < 200; ++x) {
                if (shows_at(shape, left + x, top + y)) {
                    return offset{x, y};
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(formula_renderer, puts_every_character_where_its_variant_wants_it) {
    constexpr graphics_form radicals{};
    constexpr graphics_form fractions{.renderer = renderer_variant::superscript_and_fraction};
    constexpr graphics_form powers{.renderer = renderer_variant::superscript};
    struct placement {
        graphics_form form;
        line_kind line_type;
        std::string text;
        /// Of the letter Q.
        std::optional<offset> place;
    };
    using enum line_kind;
    // With radicals, the sign and its index take 16 pixels, so in "3√25√Q" the Q stands at 8 + 16
    // + 8 = 32. Without them √ is an ordinary character, and "√2x√Q" gives 32 as four cells. A
    // numerator is centred over its denominator: in "$Q$12345$" at (40 - 8) / 2 = 16. A plain
    // denominator at 4 - 7 = -3 starts just under the bar at -4; powers and radicals in it push it
    // further down.
    const placement cases[] = {
        {radicals, plain, "^$Q", {{16, 0}}},
        {radicals, formula, "x^Q^", {{8, -4}}},
        {radicals, formula, "x^2^Q", {{16, 0}}},
        {fractions, formula, "x^Q^", {{8, -5}}},
        {powers, formula, "$x^Q^", {{16, -5}}},
        {radicals, formula, "3√25√Q", {{32, 0}}},
        {radicals, formula, "√Q5√", {{-1, -7}}},  // the index
        {radicals, formula, "√2xQ", {{24, 0}}},   // never closed
        {fractions, formula, "√2x√Q", {{32, 0}}},
        {powers, fraction, "Q", std::nullopt},
        // Beside a fraction, and above its bar.
        {radicals, fraction, "$1$234$Q", {{24, -11}}},
        {radicals, fraction, "£21£23£Q", {{32, -11}}},
        {fractions, fraction, "x^Q^", {{8, -14}}},
        {radicals, fraction, "$Q$12345$", {{16, -21}}},
        {radicals, fraction, "$Q√2x√$1$", {{0, -22}}},
        {radicals, fraction, "£2Q£12£", {{20, -21}}},
        // Denominators.
        {radicals, fraction, "$123$Q$", {{8, 4 - 7}}},
        {radicals, fraction, "$1$Q^2^$", {{0, 8 - 7}}},
        {radicals, fraction, "$1$Q√2x√$", {{0, 9 - 7}}},
        {radicals, fraction, "$1$Q√2x^3^√$", {{0, 10 - 7}}},
        {radical_fraction_form, fraction, "$1$Q√2x^3^√$", {{0, 12 - 7}}},
        {radicals, fraction, "$1$Q √3x√$", {{0, 11 - 7}}},
        {radicals, fraction, "$1$Q √3x^2^√$", {{0, 12 - 7}}},
        {fractions, fraction, "$1$Q$", {{0, 4 - 7}}},
        {fractions, fraction, "$1$Q^2^$", {{0, 7 - 7}}},
    };
    for (const placement& expected : cases) {
        display.form = expected.form;
        write(expected.line_type, expected.text);
        // A raised Q comes from the small face, so the search needs that glyph.
        const bool raised = expected.text.find("^Q^") != std::string::npos;
        EXPECT_EQ(place_of(glyph_of('Q', raised ? small_font : font)), expected.place) << expected.text;
    }
}

TEST_F(formula_renderer, raises_text_in_a_smaller_face_in_every_variant) {
    const picture minus_two{"................",  //
                            ".........###....",  //
                            "........#...#...",  //
                            "........#...#...",  //
                            "............#...",  //
                            "#####......#....",  //
                            "..........#.....",  //
                            ".........#......",  //
                            "........#####...",  //
                            "................"};
    using enum renderer_variant;
    // `rise` is how many rows above the line the raised cell starts. The picture leaves out that
    // cell's first row, hence the 1 added to its top.
    for (const auto& [renderer, rise] : {std::pair{radical, 4}, {superscript_and_fraction, 5}, {superscript, 5}}) {
        display.form.renderer = renderer;
        write(line_kind::formula, "^-2^");
        EXPECT_EQ(picture_of({left, top - rise + 1, left + 15, top - rise + 10}), minus_two);
    }
}

// The 2 after √ is the index and leaves no mark. Sign and index take columns 0 to 15, each
// operator eight more, and the bar ends one pixel beyond them, at 32.
TEST_F(formula_renderer, draws_a_radical_sign_and_the_operator_glyphs) {
    write(line_kind::formula, "√2·÷√");
    EXPECT_EQ(picture_of({left, top - 2, left + 32, top + 14}),
              (picture{"........#########################", "........#........................",
                       "........#........................", "........#........................",
                       "........#........................", "........#........................",
                       "........#........................", "........#..................##....",
                       "........#........................", "#####...#..........##...#########",
                       ".....#..#........................", ".....#..#..................##....",
                       "......#.#........................", "......#.#........................",
                       ".......##........................", ".......##........................",
                       "........#........................"}));
}

// Blank contents leave only signs and bars to change the screen. Five blanks make a bar from 0 to
// 40, one pixel more than their cells. A power under the sign of a "£" text raises its top by 5
// rows, from 37 to 42 above the bottom.
TEST_F(formula_renderer, bars_span_what_they_belong_to) {
    const std::pair<std::string, window_rect> cases[] = {
        {"$ $     $", {left, top - 4, left + 40, top - 4}},
        {"√2 ^ ^√", {left, top + 3 - 21, left + 32, top + 3}},
        {"£2 £  £", {left, top + 14 - 37, left + 32, top + 14}},
        {"£2 ^ ^£ £", {left, top + 14 - 42, left + 32, top + 14}},
    };
    for (const auto& [blanks_under_bars, extent] : cases) {
        write(line_kind::fraction, blanks_under_bars);
        EXPECT_EQ(changed_since({}), extent) << blanks_under_bars;
    }
}

}  // namespace
}  // namespace drills
