/*
 * Builds one help text for each of the three levels, and the rows of advice on what to study. The
 * second and third levels share their rules through after_the_rules, which merges them with an
 * example, while the first level has a text of its own. help_screens then makes pages of the
 * numbered lines, so the line numbers run on from one page to the next.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/polynomials/adding_polynomials/topic.h"

namespace drills::adding_polynomials {
namespace {

line_list like_terms() {
    return help_screens({
        plain_line(1, 1, "Step 1. Identify like terms."),
        plain_line(1, 3, "Step 2. Combine like terms."),
        plain_line(1, 5, "For example, simplify"),
        formula_line(3, 7, "-2x^3^ + 3x^5^ - x^3^ + 4x - 2x^5^"),
        plain_line(1, 9, "Step 1. Like terms are"),
        formula_line(3, 11, "-2x^3^ and -x^3^, 3x^5^ and -2x^5^"),

        plain_line(1, 15, "Step 2. Combining like terms"),
        formula_line(6, 17, "(3x^5^ - 2x^5^) + (- 2x^3^ - x^3^) + 4x ="),
        formula_line(3, 19, " = x^5^ - 3x^3^ + 4x"),
        see_textbook(1, 23),
    });
}

line_list after_the_rules(const line_list& example) {
    const line_list rules{
        plain_line(6, 1, "TO ADD TWO POLYNOMIALS"),
        plain_line(1, 3, "1. Remove grouping symbols."),
        plain_line(1, 5, "2. Combine like terms."),
        plain_line(6, 7, "TO SUBTRACT TWO POLYNOMIALS"),
        plain_line(1, 9, "1. Change all signs on the second polynomial."),
        plain_line(1, 11, "2. Add the two polynomials."),

        plain_line(1, 15, "For example,"),
    };
    return help_screens(merged(rules, example));
}

line_list sums_and_differences() {
    return after_the_rules({
        formula_line(6, 17, "(3x^3^ - 5x) - (-2x^2^ + 3x - 6) ="),
        formula_line(5, 19, "= 3x^3^ - 5x + 2x^2^ - 3x + 6 ="),
        formula_line(5, 21, "= 3x^3^ + 2x^2^ - 8x + 6"),
        see_textbook(1, 24),
    });
}

// The signs change twice: the inner minus turns (x + 3) into - x - 3, then the outer one turns the
// constants -2 and -3 into 2 + 3 = 5.
line_list nested_grouping_symbols() {
    return after_the_rules({
        formula_line(5, 17, "(3x^2^ + 2x) - [(5x^2^ - 2) - (x + 3)] ="),
        formula_line(4, 19, "= (3x^2^ + 2x) - [5x^2^ - 2 - x - 3] ="),
        formula_line(4, 21, "= 3x^2^ + 2x - 5x^2^ + 2 + x + 3 ="),
        formula_line(4, 23, "= -2x^2^ + 3x + 5"),
        see_textbook(1, 25),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {like_terms(), sums_and_differences(), nested_grouping_symbols()};
}

per_level<screen_lines> topic_recommendations() {
    return every_level(study_textbook_and_make_sure({
        {11, 12, "understand how the DISTRIBUTIVE PROPERTY is used."},
        {8, 14, "2. Practice in simplifying algebraic expressions."},
        {11, 16, "You can use section SIMPLIFYING EXPRESSIONS in this program."},
    }));
}

}  // namespace drills::adding_polynomials
