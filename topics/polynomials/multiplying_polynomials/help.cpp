/*
 * Builds one help page per level, from a single distribution to the product of two longer
 * polynomials, and the advice for the topic. A page states its rule first and then works an
 * example in rows further down. Lines with exponents go through formula_line, with a pair of
 * carets around the exponent, and the rest through plain_line.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/polynomials/multiplying_polynomials/topic.h"

namespace drills::multiplying_polynomials {
namespace {

line_list monomial_times_polynomial() {
    // The example has a negative factor and a negative middle term, so that one product changes
    // sign: (-2x^2)(-x^2) = 2x^4.
    return help_screens({
        plain_line(1, 2, "The Distributive Property"),
        plain_line(8, 4, "x(y + z) = xy + xz"),
        plain_line(8, 6, "(y + z)x = yx + zx"),
        plain_line(1, 8, "Use the distributive property to multiply"),
        plain_line(1, 10, "a monomial by a polynomial."),

        plain_line(1, 16, "For example,"),
        formula_line(4, 18, "-2x^2^(5x^3^ - x^2^ + 6) = "),
        formula_line(2, 20, "= (-2x^2^)(5x^3^) + (-2x^2^)(-x^2^) + (-2x^2^)(6) ="),
        formula_line(2, 22, "= -10x^5^ + 2x^4^ - 12x^2^"),
        see_textbook(1, 25),
    });
}

line_list binomial_times_binomial() {
    // The example leaves two like terms to combine, 12x + 5x = 17x, the step that the closing
    // reminder is about.
    return help_screens({
        plain_line(1, 1, "Use the distributive property twice to"),
        plain_line(1, 3, "multiply two binomials:"),
        plain_line(3, 5, "(a + b)(c + d) = a(c + d) + b(c + d) ="),
        plain_line(3, 7, "= ac + ad + bc + bd"),
        plain_line(1, 9, "Each term of the first binomial is multiplied"),
        plain_line(1, 11, "times each term of the second binomial."),

        plain_line(1, 15, "For example,"),
        plain_line(4, 17, "(3x - 5)(-x + 4) ="),
        formula_line(4, 19, "= -3x^2^ +12x + 5x - 20 ="),
        formula_line(4, 21, "= -3x^2^ + 17x - 20"),
        plain_line(1, 23, "Do not forget to combine like terms!"),
        see_textbook(1, 25),
    });
}

line_list polynomial_times_polynomial() {
    // Six products come down to four terms in the example: 10x^2 + 3x^2 = 13x^2 and -8x - 5x =
    // -13x.
    return help_screens({
        plain_line(1, 3, "To multiply two polynomials multiply each"),
        plain_line(1, 5, "term of the first polynomial times each"),
        plain_line(1, 7, "term of the second polynomial and combine"),
        plain_line(1, 9, "like terms."),

        plain_line(1, 15, "For example,"),
        formula_line(2, 18, "(-2x + 1)(3x^2^ - 5x + 4) ="),
        formula_line(2, 20, "= -6x^3^ + 10x^2^ - 8x + 3x^2^ - 5x + 4 ="),
        formula_line(2, 22, "= -6x^3^ + 13x^2^ - 13x + 4"),
        see_textbook(1, 25),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    // In order of level, matching the recipes: a monomial times a trinomial, two binomials, and a
    // binomial times a trinomial.
    return {monomial_times_polynomial(), binomial_times_binomial(), polynomial_times_polynomial()};
}

per_level<screen_lines> topic_recommendations() {
    // The same advice on distributing serves the three levels.
    return every_level(advice_on_distributing());
}

}  // namespace drills::multiplying_polynomials
