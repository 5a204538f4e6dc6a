/*
 * Builds the help pages and the advice for the three levels. The examples use the same term
 * builders as the problems, so their notation matches; the two pages on quotients share one
 * statement of the rule, to which each adds its own lines.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/radicals/radical_products/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::radical_products {
namespace {

// The results are written out by hand, so a changed factor must be carried through the lines below
// it. The first example collects 8 - 15 = -7 and 2 - 12 = -10; in the second, a pair of
// conjugates, the radicals cancel.
line_list products() {
    return help_screens({
        plain_line(4, 1, "Use the distributive law to multiply"),
        plain_line(4, 3, "binomials and combine like radicals."),
        plain_line(1, 5, "Examples:"),
        formula_line(5, 7, "(2 - ", root_term(3, 5), ")(4 + ", square_root(5), ")"),
        formula_line(3, 9, "= 8 + ", root_term(2, 5), " - ", root_term(12, 5), " - 15"),
        formula_line(3, 11, "= -7 - ", root_term(10, 5)),

        formula_line(5, 15, "(3 - ", root_term(4, 7), ")(3 + ", root_term(4, 7), ") = 3^2^ - (", root_term(4, 7),
                     ")^2^"),
        formula_line(3, 17, "= 9 - ", dot_times(16, 7), " = 9 - 112 = -103"),
        see_textbook(1, 20),
    });
}

// The rule takes rows 1 to 5, so an example has to start below them.
line_list conjugate_rule_with(const line_list& example) {
    const line_list rule{
        plain_line(3, 1, "Multiply the numerator and denominator"),
        plain_line(3, 2, "by the conjugate of the denominator to"),
        plain_line(3, 3, "rationalize it."),
        plain_line(1, 5, "For example,"),
    };
    return help_screens(merged(rule, example));
}

line_list quotients_with_one_radical() {
    // Times its conjugate this is 9 - 5 = 4, the denominator of the last fraction below.
    const std::string denominator = number_and_root(3, -1, 5);
    return conjugate_rule_with({
        fraction_line(2, 8, fraction(7, denominator), " = ",
                      times_conjugate("7", denominator, number_and_root(3, 1, 5)), " = ",
                      fraction(radical_binomial(21, 7, 5), 4)),
        see_textbook(1, 11),
    });
}

line_list quotients_with_two_radicals() {
    // Times its conjugate this is 4x - 9y, and sqrt(x) times the conjugate is 2x - 3 sqrt(xy).
    const std::string denominator = two_radicals(2, 3, {'x', 'y'});
    return conjugate_rule_with({
        fraction_line(10, 8, fraction(square_root('x'), denominator), " ="),
        fraction_line(5, 12, "= ", times_conjugate(square_root('x'), denominator, two_radicals(2, -3, {'x', 'y'}))),

        fraction_line(5, 16, "= ", fraction(radical_binomial("2x", -3, "xy"), "4x - 9y")),
        see_textbook(1, 20),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {products(), quotients_with_one_radical(), quotients_with_two_radicals()};
}

per_level<screen_lines> topic_recommendations() {
    const screen_lines on_multiplying{
        {8, 10, "1. Practice in multiplying binomials. Use section MULTIPLICATION"},
        {8, 12, "   OF POLYNOMIALS in this program."},
        {8, 14, "2. Make sure you do the calculations correctly and watch the signs."},
    };
    // Levels 2 and 3 both rationalize a denominator, so they share their advice.
    return {on_multiplying, advice_on_rationalizing(), advice_on_rationalizing()};
}

}  // namespace drills::radical_products
