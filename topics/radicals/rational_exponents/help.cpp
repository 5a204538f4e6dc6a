/*
 * Builds the help pages and the advice for rational exponents. In the text a pair of carets
 * encloses an exponent, so a^m/n^ has the exponent m/n. The first page stands alone; the other two
 * share one list of rules and add their own examples.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/radicals/rational_exponents/topic.h"

namespace drills::rational_exponents {
namespace {

// Taking the root first keeps the numbers small, as 125 is 5³; (-64)^(3/2) would need the square
// root of a negative number.
line_list root_then_power() {
    return help_screens({
        formula_line(15, 1, "a^m/n^ = (a^1/n^)^m^"),
        formula_line(1, 3, "If a < 0 and n is an even number, then"),
        formula_line(8, 5, "a^1/n^ is not a real number!"),
        formula_line(1, 7, "For example, 125^2/3^ = (125^1/3^)^2^ = 5^2^ = 25,"),
        formula_line(14, 9, "(-64)^3/2^ is not a real number."),
        see_textbook(1, 11),
    });
}

// Examples have to fit between the heading on row 15 and the textbook line on row 25.
line_list rules_with(const line_list& examples) {
    const line_list rules{
        plain_line(1, 0, "If p and q are rational numbers, then"),
        formula_line(1, 2, "Product rule      a^p^a^q^ = a^p+q^"),
        fraction_line(1, 5, "Quotient rule     ", fraction("a^p^", "a^q^"), " = a^p-q^"),
        formula_line(1, 7, "Power rules       (a^p^)^q^ = a^pq^"),
        formula_line(1, 9, "                  (ab)^p^ = a^p^b^p^"),
        fraction_line(1, 12, "                  (a/b)^p^ = ", fraction("a^p^", "b^p^")),

        plain_line(1, 15, "For example,"),
        see_textbook(1, 25),
    };
    return help_screens(merged(rules, examples));
}

line_list product_and_quotient_rules() {
    // The exponents are -4/6 + 3/6 = -1/6 and 9/12 - 4/12 = 5/12.
    return rules_with({
        formula_line(2, 17, "x^-2/3^x^1/2^ = x^-2/3+1/2^ = x^-1/6^  product rule"),
        fraction_line(2, 21, fraction("x^3/4^", "x^1/3^"), " = x^3/4-1/3^ = x^5/12^       quotient rule"),
    });
}

line_list power_rules() {
    // The outer exponent multiplies both inner ones: 1/2 · 6/5 = 3/5 and -2/3 · 6/5 = -4/5.
    return rules_with({
        formula_line(6, 17, "  (x^1/2^y^-2/3^)^6/5^ "),
        formula_line(6, 19, "= (x^1/2^)^6/5^(y^-2/3^)^6/5^   power rules"),
        formula_line(6, 21, "= x^3/5^y^-4/5^"),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {root_then_power(), product_and_quotient_rules(), power_rules()};
}

per_level<screen_lines> topic_recommendations() {
    const screen_lines on_roots{
        {8, 10, "1. Study this material in your textbook. Use tables of"},
        {11, 12, "powers and roots."},
        {8, 14, "2. Work with section FINDING ROOTS in this program."},
    };
    // Levels 2 and 3 both rest on the rules of exponents.
    const screen_lines on_rules = with_advice_on_signs(advice_on_exponents(), "It seems");
    return {on_roots, on_rules, on_rules};
}

}  // namespace drills::rational_exponents
