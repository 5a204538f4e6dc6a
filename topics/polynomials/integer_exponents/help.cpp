/*
 * Builds one help page per level, and the advice shown for the topic. The pages share an opening
 * with two rules, which after_the_first_rules puts before the lines that a level adds. Those lines
 * carry fixed positions, so a change in one block can make it run into the next. Exponents are
 * written between a pair of carets, as in a^m+n^.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/polynomials/integer_exponents/topic.h"

namespace drills::integer_exponents {
namespace {

/// Every level's help begins with the product rule and the quotient rule.
line_list after_the_first_rules(const line_list& lines) {
    // These reach down to row 4 with a fraction, so the lines of a level start at row 6.
    const line_list rules{
        formula_line(1, 1, "Product rule      a^m^a^n^ = a^m+n^"),
        fraction_line(1, 4, "Quotient rule     ", fraction("a^m^", "a^n^"), " = a^m-n^"),
    };
    return help_screens(merged(rules, lines));
}

line_list products_and_quotients() {
    return after_the_first_rules({
        plain_line(1, 6, "For example, simplify"),
        fraction_line(4, 9, fraction("a^4^a^-2^", "a^-1^"), " = ", fraction("a^4+(-2)^", "a^-1^"), " = ",
                      fraction("a^2^", "a^-1^"), " = a^2-(-1)^ = a^3^"),
        see_textbook(1, 11),
    });
}

line_list powers_of_powers() {
    // Shown twice, first as the exercise and then as the start of its solution.
    const std::string example = fraction("(a^2^)^-3^(a^-1^)^-5^", "(a^-2^)^-4^");
    // The exponent can be checked in one go: 2(-3) + (-1)(-5) - (-2)(-4) = -6 + 5 - 8 = -9.
    return after_the_first_rules({
        formula_line(1, 6, "Power rule        (a^m^)^n^ = a^mn^"),
        plain_line(1, 8, "For example, simplify"),
        fraction_line(10, 12, example),

        fraction_line(4, 16, example, " ="),
        plain_line(22, 17, "power rule"),
        fraction_line(4, 19, "= ", fraction("a^-6^a^5^", "a^8^"), " ="),
        plain_line(22, 20, "product rule"),
        fraction_line(4, 22, "= ", fraction("a^-1^", "a^8^"), " ="),
        plain_line(22, 23, "quotient rule"),
        formula_line(4, 24, "= a^-9^"),
        see_textbook(1, 26),
    });
}

line_list powers_of_products() {
    // In the example, a gets 3*3 - (-2)(-4) = 1 and b gets -2*3 - 1*(-4) = -2.
    return after_the_first_rules({
        formula_line(1, 6, "Power rules       (a^m^)^n^ = a^mn^"),
        formula_line(1, 8, "                  (ab)^n^ = a^n^b^n^"),
        fraction_line(1, 11, "                  ", power(parens(fraction('a', 'b')), 'n'), " = ",
                      fraction("a^n^", "b^n^")),

        plain_line(1, 15, "For example, simplify"),
        fraction_line(5, 18, fraction("(a^3^b^-2^)^3^", "(a^-2^b)^-4^"), " ="),
        plain_line(22, 19, "using a combination"),
        fraction_line(5, 21, "= ", fraction("a^9^b^-6^", "a^8^b^-4^"), " ="),
        plain_line(22, 22, "of rules"),
        formula_line(5, 23, "= ab^-2^"),
        see_textbook(1, 25),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    // In order of level, so each page must explain the rules that its level's recipes use.
    return {products_and_quotients(), powers_of_powers(), powers_of_products()};
}

per_level<screen_lines> topic_recommendations() {
    // One text serves the three levels: the advice on exponents, extended with that on signs.
    return every_level(with_advice_on_signs(advice_on_exponents()));
}

}  // namespace drills::integer_exponents
