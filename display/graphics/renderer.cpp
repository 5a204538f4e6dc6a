/*
 * Typesets one line of marked-up text: superscripts, radicals and fractions, as far as the
 * program's form allows. `write_text_at` turns a column and row into pixels and chooses the path
 * by the kind of line. A fraction line is cut into numerators and denominators, each of those into
 * radicals, and each of those into raised and level runs of characters. Marks come in pairs and
 * the pieces are taken off the front of the text. `markup_length` must agree with the drawing,
 * since widths come from it and x moves on by them.
 */
#include "display/graphics/renderer.h"

#include <algorithm>
#include <string>

namespace drills {
namespace {

// A radical with this index is drawn without a number.
constexpr char square_root_index = '2';

bool holds(std::string_view text, char mark) {
    return text.find(mark) != std::string_view::npos;
}

/// Takes everything before the next mark, and the mark, off the front of a text. Without a mark it takes all.
std::string_view take_until(std::string_view& text, char mark) {
    const std::string_view taken = text.substr(0, text.find(mark));
    // Without a mark there is nothing to skip after the text, and `min` keeps the cut within its
    // length: for "ab", 2 and not 3.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

char take_index(std::string_view& text) {
    if (text.empty()) {
        return square_root_index;
    }
    const char index = text.front();
    text.remove_prefix(1);
    return index;
}

/// Sets one line. Every y is the vertical middle of the characters drawn there, unless it is named otherwise.
class typesetter {
public:
    // `superscript_rise_` is initialised last because `rise_in` reads `form_` and `ch_`.
    typesetter(graphics_display& display, line_kind line_type)
        : kernel_(display.kernel),
          form_(display.form),
          cw_(display.cell_width),
          ch_(display.cell_height),
          superscript_rise_(rise_in(line_type)) {}

    void write_formula_line(int x, int row_top, std::string_view text) {
        draw_radical_text(x, row_top + ch_ / 2, text);
    }

    void write_fraction_line(int x, int row_top, std::string_view text) {
        const std::string marks =
            sets_radicals() ? std::string{fraction_mark, radical_fraction_mark} : std::string{fraction_mark};
        // Whichever mark comes first decides the kind of fraction, and the same mark ends both its
        // numerator and its denominator. Each piece moves x on by its own width.
        for (auto at = text.find_first_of(marks); at != std::string_view::npos; at = text.find_first_of(marks)) {
            const char mark = text[at];
            x += write_fraction_line_text(x, row_top, take_until(text, mark));
            const std::string_view numerator = take_until(text, mark);
            const std::string_view denominator = take_until(text, mark);
            x += mark == fraction_mark ? draw_fraction(x, row_top, numerator, denominator)
                                       : draw_radical_fraction(x, row_top, numerator, denominator);
        }
        write_fraction_line_text(x, row_top, text);
    }

private:
    bool sets_radicals() const { return form_.renderer == renderer_variant::radical; }
    int width_of(std::string_view text) const { return markup_length(text, form_.renderer) * cw_; }
    // The two roundings differ: with cells 14 high, three tenths are 4 pixels down and 5 up.
    int tenths_down(int tenths) const { return tenths * ch_ / 10; }
    int tenths_up(int tenths) const { return (tenths * ch_ + 9) / 10; }
    static int fraction_bar_y(int row_top) { return row_top - 4; }

    int rise_in(line_kind line_type) const {
        return sets_radicals() ? tenths_down(3) : tenths_up(line_type == line_kind::fraction ? 2 : 3);
    }

    // Two pixels wide, around the middle of the cell: 3 and 4 in a cell of 8.
    void draw_dot(int cell_left, int y) {
        kernel_plot(kernel_, cell_left + cw_ / 2 - 1, y);
        kernel_plot(kernel_, cell_left + cw_ / 2, y);
    }

    void draw_glyph_run(int x, int y, std::string_view text, const typeface& face) {
        kernel_move_to(kernel_, x, y);
        // The other variants take every character from the typeface; below, the division sign and
        // the dot are drawn by hand and leave the background of their cell as it was.
        if (!sets_radicals()) {
            kernel_draw_text(kernel_, text, face);
            return;
        }
        for (const char character : text) {
            const int left = kernel_save_state(kernel_).pen_x;
            if (character == division_glyph) {
                kernel_line_to(kernel_, left + cw_, y);
                draw_dot(left, y - 2);
                draw_dot(left, y + 2);
            } else if (character == dot_glyph) {
                draw_dot(left, y);
            } else {
                kernel_draw_char(kernel_, character, face);
            }
            // The line, the dots and the characters leave the pen in different places, so it is
            // set to the next cell each time.
            kernel_move_to(kernel_, left + cw_, y);
        }
    }

    void draw_superscript_run(int x, int y, std::string_view text) {
        // Each mark switches between level and raised. With ^ for the mark, x^2^+1 gives x, a
        // raised 2 and +1, and the marks take no room.
        for (bool raised = false; !text.empty(); raised = !raised) {
            const std::string_view piece = take_until(text, superscript_mark);
            draw_glyph_run(x, raised ? y - superscript_rise_ : y, piece, raised ? small_font : font);
            x += static_cast<int>(piece.size()) * cw_;
        }
    }

    /// A tick, a stroke down to the foot, a stroke up, and the overbar.
    void draw_radical_sign(int x, int foot, int height, int bar_length, char index) {
        kernel_move_to(kernel_, x, foot - ch_ / 2);
        kernel_line_to(kernel_, x + cw_ / 2, foot - ch_ / 2);
        kernel_line_to(kernel_, x + cw_, foot);
        kernel_line_to(kernel_, x + cw_, foot - height);
        kernel_line_to(kernel_, x + cw_ + bar_length, foot - height);
        // The index is centred half a cell higher than the tick.
        kernel_move_to(kernel_, x - 1, foot - ch_);
        if (index != square_root_index) {
            kernel_draw_char(kernel_, index);
        }
    }

    void draw_radical_text(int x, int y, std::string_view text) {
        // Each pass takes the text before a radical, its index and its radicand, up to the closing
        // mark. Variants without radicals go straight to the last line and draw the text as it
        // stands.
        while (sets_radicals() && holds(text, radical_mark)) {
            const std::string_view before = take_until(text, radical_mark);
            draw_superscript_run(x, y, before);
            x += width_of(before);

            const char index = take_index(text);
            const std::string_view radicand = take_until(text, radical_mark);
            // A superscript needs a higher bar: 21 pixels against 16 with cells 14 high.
            const int height = holds(radicand, superscript_mark) ? 3 * ch_ / 2 : ch_ + 2;
            // The bar begins one cell before the radicand and ends with it, hence the extra cell.
            draw_radical_sign(x, y + ch_ / 2, height, width_of(radicand) + cw_, index);
            draw_superscript_run(x + 2 * cw_, y, radicand);
            x += width_of(radicand) + 2 * cw_;
        }
        draw_superscript_run(x, y, text);
    }

    /// What stands between fractions is level with their bars. Like the three below, it returns its width in pixels.
    int write_fraction_line_text(int x, int row_top, std::string_view text) {
        draw_radical_text(x, fraction_bar_y(row_top), text);
        return width_of(text);
    }

    int draw_fraction(int x, int row_top, std::string_view numerator, std::string_view denominator) {
        // The shorter part is centred over the wider: 1 above 12, in cells of 8, is 16 pixels wide
        // and the 1 is moved in by 4.
        const int width = std::max(width_of(numerator), width_of(denominator));
        // One pixel higher when the numerator holds a radical, whose foot would otherwise come
        // closer to the fraction bar.
        const int numerator_y = row_top - ch_ - (sets_radicals() && holds(numerator, radical_mark) ? 1 : 0);
        draw_radical_text(x + (width - width_of(numerator)) / 2, numerator_y, numerator);
        draw_radical_text(x + (width - width_of(denominator)) / 2, row_top + denominator_depth(denominator),
                          denominator);
        kernel_move_to(kernel_, x, fraction_bar_y(row_top));
        kernel_line_to(kernel_, x + width, fraction_bar_y(row_top));
        return width;
    }

    int draw_radical_fraction(int x, int row_top, std::string_view numerator, std::string_view denominator) {
        // The index stands at the front of the numerator and must be gone before the numerator is
        // measured and drawn.
        const char index = take_index(numerator);
        const int width = draw_fraction(x + 2 * cw_, row_top, numerator, denominator);
        // From the foot of the denominator's row to above the numerator: 42 pixels with cells 14
        // high if the numerator has a superscript, otherwise 37.
        const int height = holds(numerator, superscript_mark) ? 3 * ch_ : 3 * ch_ - ch_ / 2 + 2;
        draw_radical_sign(x, row_top + ch_, height, width + cw_, index);
        return width + 2 * cw_;
    }

    /// A denominator stands the lower in its row the more it carries above its characters.
    int denominator_depth(std::string_view denominator) const {
        // Looked up in the whole denominator, before the radical is cut off the front of this
        // local copy.
        const bool has_superscript = holds(denominator, superscript_mark);
        if (!sets_radicals()) {
            // With cells 14 high: 7 with a superscript, and 7 - 3 = 4 without.
            return has_superscript ? ch_ / 2 : ch_ / 2 - superscript_rise_;
        }
        if (!holds(denominator, radical_mark)) {
            return has_superscript ? ch_ / 2 + tenths_down(1) : tenths_down(3);
        }
        take_until(denominator, radical_mark);
        // The first radical decides. With cells 14 high and a lift of 4, a square root stands at
        // 10 with a superscript and at 9 without; other roots, which carry an index, at 12 and 11.
        if (take_index(denominator) == square_root_index) {
            return has_superscript ? ch_ - form_.root_denominator_lift : tenths_down(8) - 2;
        }
        return has_superscript ? ch_ - 2 : tenths_down(8);
    }

    graphics_kernel& kernel_;
    const graphics_form& form_;
    int cw_;
    int ch_;
    int superscript_rise_;
};

}  // namespace

void write_text_at(graphics_display& display, line_kind line_type, const window_rect& window, int column, int row,
                   std::string_view text, window_style style) {
    kernel_set_background(display.kernel, display.colours(style).content_background);
    kernel_set_foreground(display.kernel, display.colours(style).content_text);
    // The first cell on the left and at the top of the window is left free, so column 0 and row 0
    // begin one cell in.
    const int x = window.left + (column + 1) * display.cell_width;
    const int row_top = window.top + (row + 1) * display.cell_height;
    switch (line_type) {
        case line_kind::plain:
            kernel_move_to(display.kernel, x, row_top + display.cell_height / 2);
            kernel_draw_text(display.kernel, text);
            break;
        case line_kind::formula:
            typesetter(display, line_type).write_formula_line(x, row_top, text);
            break;
        case line_kind::fraction:
            // The variant that knows superscripts alone draws nothing for a fraction line.
            if (display.form.renderer != renderer_variant::superscript) {
                typesetter(display, line_type).write_fraction_line(x, row_top, text);
            }
            break;
    }
}

// Counts character cells. With ^ for the superscript mark, x^2^ is 4 - 2 = 2 cells; a radical over
// 12 has 5 characters and takes 4 cells. Fraction marks are not deducted, so a fraction has to be
// cut up before it is measured.
int markup_length(std::string_view text, renderer_variant renderer) {
    // A radical's two marks and its index take two cells: the sign and a gap.
    const auto radicals = renderer == renderer_variant::radical ? std::ranges::count(text, radical_mark) / 2 : 0;
    return static_cast<int>(std::ssize(text) - std::ranges::count(text, superscript_mark) - radicals);
}

}  // namespace drills
