/*
 * Builds one help text for each level, and the topic's advice. The first level explains in words
 * of its own how to find a greatest common factor; the other two go through factoring_out, which
 * sets an example among fixed words. All three end in help_screens, which makes pages by line
 * number.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/polynomials/factoring_gcf/topic.h"

namespace drills::factoring_gcf {
namespace {

line_list finding_the_factor() {
    return help_screens({
        plain_line(1, 0, "The numerical part of the greatest common"),
        plain_line(1, 2, "factor is the greatest common factor of"),
        plain_line(1, 4, "the coefficients."),
        plain_line(1, 6, "For the variable portion, use the lowest"),
        plain_line(1, 8, "exponent that appears on the variable."),
        plain_line(1, 10, "For example, let us find the greatest common"),
        formula_line(1, 12, "factor for 24x^3^ and 40x^5^."),

        plain_line(1, 15, "The greatest common factor for 24 and 40"),
        plain_line(1, 17, "is 8. The lowest exponent that appears"),
        formula_line(1, 19, "on x is 3."),
        plain_line(1, 21, "Therefore, the greatest common factor for"),
        formula_line(1, 23, "24x^3^ and 40x^5^ is 8x^3^."),
        see_textbook(1, 25),
    });
}

/// The rule, and the words around an example of it.
line_list factoring_out(const line_list& example) {
    const line_list words{
        plain_line(1, 1, "Use the distributive property to factor"),
        plain_line(1, 3, "out the greatest common factor."),

        plain_line(1, 15, "Therefore,"),
        see_textbook(1, 24),
    };
    return help_screens(merged(words, example));
}

line_list factoring_in_one_variable() {
    return factoring_out({
        formula_line(1, 6, "For example, factor  24x^3^ - 40x^5^."),
        formula_line(1, 9, "The greatest common factor for 24x^3^ and 40x^5^"),
        formula_line(1, 11, "is 8x^3^."),

        formula_line(4, 17, "24x^3^ - 40x^5^ ="),
        formula_line(2, 19, "= (8x^3^)(3) - (8x^3^)(5x^2^) ="),
        formula_line(2, 21, "= (8x^3^)(3 - 5x^2^)"),
    });
}

// Each variable takes its own lowest exponent: x^2 out of x^5 and x^2, y^3 out of y^3 and y^7, and
// 4 out of 8 and 12.
line_list factoring_in_two_variables() {
    return factoring_out({
        formula_line(1, 6, "For example, factor  8x^5^y^3^ - 12x^2^y^7^."),
        formula_line(1, 9, "The greatest common factor for 8x^5^y^3^ and"),
        formula_line(1, 11, "12x^2^y^7^ is 4x^2^y^3^."),

        formula_line(4, 17, "8x^5^y^3^ - 12x^2^y^7^ ="),
        formula_line(2, 19, "= (4x^2^y^3^)(2x^3^) - (4x^2^y^3^)(3y^4^) ="),
        formula_line(2, 21, "= (4x^2^y^3^)(2x^3^ - 3y^4^)"),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {finding_the_factor(), factoring_in_one_variable(), factoring_in_two_variables()};
}

per_level<screen_lines> topic_recommendations() {
    return every_level(advice_on_distributing());
}

}  // namespace drills::factoring_gcf
