/*
 * Supplies the help pages and the advice for the three levels, in level order. The first two
 * levels show the same rules followed by their own examples, while quotients have a page of their
 * own. Several examples use the same formula builders as the worked solutions, so a change to
 * those builders shows in both places.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/radicals/radical_terms.h"
#include "topics/radicals/simplifying_radicals/topic.h"

namespace drills::simplifying_radicals {
namespace {

// The rules fill the rows down to 9, so examples have to start below that.
line_list rules_with(const line_list& examples) {
    const line_list rules{
        plain_line(1, 1, "1. Factor completely the radicand."),
        plain_line(1, 3, "2. Use the product rule to simplify,"),
        plain_line(1, 5, "   so the radicand has no power"),
        plain_line(1, 7, "   greater than or equal to index."),
        plain_line(1, 9, "For example,"),
    };
    return help_screens(merged(rules, examples));
}

line_list roots_of_numbers() {
    return rules_with({
        formula_line(9, 11, square_root(75), " = ", factored_root(2, 5, 3), " = ", root_term(5, 3)),

        formula_line(8, 16, cube_root(875), " = ", factored_root(3, 5, 7), " = ", spaced_root_term(5, 3, 7)),
        see_textbook(1, 22),
    });
}

line_list roots_of_monomials() {
    // Exponents are divided by the index: for the square root 5 = 2·2 + 1 and 7 = 2·3 + 1, so x²y³
    // comes out and xy stays. For the cube root 7 = 3·2 + 1 and 11 = 3·3 + 2, which leaves xy².
    return rules_with({
        formula_line(6, 12, square_root("75x^5^y^7^"), " = ", square_root("(5^2^x^4^y^6^)(3xy)"), " ="),

        formula_line(4, 15, "= 5x^2^y^3^ ", square_root("3xy")),
        plain_line(1, 17, "Another example"),
        formula_line(6, 19, cube_root("875x^7^y^11^"), " = ", cube_root("(5^3^x^6^y^9^)(7xy^2^)")),
        formula_line(4, 21, "= 5x^2^y^3^ ", cube_root("7xy^2^")),
        see_textbook(1, 24),
    });
}

line_list roots_of_quotients() {
    // The arguments 3, 5, 2, 7 stand for 45 = 3²·5 and 28 = 2²·7. The closing 35 = 5·7 and 14 =
    // 2·7 are written out by hand, so they must change along with the arguments.
    return help_screens({
        plain_line(1, 1, "1. Simplify the numerator and denominator."),
        plain_line(1, 3, "2. Rationalize the denominator."),
        plain_line(1, 5, "For example,"),
        fraction_line(13, 8, square_root_of_fraction(45, 28), " = ", simplifying_both_parts(3, 5, 2, 7)),
        fraction_line(11, 12, "= ", rationalizing(3, 5, 2, 7), " = ", fraction(root_term(3, 35), 14)),

        see_textbook(1, 17),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {roots_of_numbers(), roots_of_monomials(), roots_of_quotients()};
}

per_level<screen_lines> topic_recommendations() {
    const screen_lines on_factoring{
        {8, 10, "1. Practice in writing numbers in prime factored form."},
        {8, 12, "2. Make sure you understand the product rule for radicals."},
        {8, 14, "3. Work with sections FINDING ROOTS and RATIONAL EXPONENTS"},
        {8, 15, "   in this program."},
    };
    return {on_factoring, on_factoring, advice_on_rationalizing()};
}

}  // namespace drills::simplifying_radicals
