/*
 * Builds one help text for each level, all three with the same rule first and the level's own
 * example after it. after_the_rule merges the two by line number and has help_screens make the
 * pages with this topic's mark column. The advice names the section to practice and leaves the
 * reminder about signs to with_advice_on_signs.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/polynomials/factoring_by_grouping/topic.h"

namespace drills::factoring_by_grouping {
namespace {

/// This topic's help window is narrower than the usual one, so its page marks stand further left.
constexpr int mark_column = 38;

line_list after_the_rule(const line_list& examples) {
    const line_list rule{
        plain_line(1, 2, "To factor four terms by grouping:"),
        plain_line(1, 4, "1. Use the distributive property to factor"),
        plain_line(1, 6, "   each group of two terms."),
        plain_line(1, 8, "2. Factor a greatest common factor from"),
        plain_line(1, 10, "   the results of the previous step."),

        plain_line(1, 15, "For example,"),
    };
    return help_screens(merged(rule, examples), mark_column);
}

// The middle terms stay apart on purpose: 7x - 9x = -2x would leave three terms and no two groups.
line_list grouping_in_one_variable() {
    return after_the_rule({
        formula_line(4, 17, "  x^2^ + 7x - 9x - 63 ="),
        formula_line(4, 19, "= x(x + 7) - 9(x + 7) ="),
        formula_line(4, 21, "= (x - 9)(x + 7)"),
        see_textbook(1, 24),
    });
}

line_list grouping_in_two_variables() {
    return after_the_rule({
        formula_line(4, 17, "  7x^2^ + 5x - 21xy - 15y ="),
        formula_line(4, 19, "= x(7x + 5) - 3y(7x + 5) ="),
        formula_line(4, 21, "= (x - 3y)(7x + 5)"),
        see_textbook(1, 24),
    });
}

// The second example is for the problems with a factor a v + 1 or a v - 1: -7y + 1 becomes -1(7y -
// 1), and the -1 must be written out to reach (3x - 1).
line_list grouping_with_any_factors() {
    return after_the_rule({
        formula_line(4, 17, "  28x^2^ + 12x - 21xy - 9y ="),
        formula_line(4, 19, "= 4x(7x + 3) - 3y(7x + 3) ="),
        formula_line(4, 21, "= (4x - 3y)(7x + 3)"),

        plain_line(1, 29, "Another example"),
        formula_line(4, 31, "  21xy - 3x - 7y + 1 ="),
        formula_line(4, 33, "= 3x(7y - 1) - 1(7y - 1) ="),
        formula_line(4, 35, "= (3x - 1)(7y - 1)"),
        see_textbook(1, 38),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {grouping_in_one_variable(), grouping_in_two_variables(), grouping_with_any_factors()};
}

per_level<screen_lines> topic_recommendations() {
    return every_level(with_advice_on_signs({
        {8, 10, "1. Study this material in your textbook. Practice in using the"},
        {11, 12, "distributive property. Use section FACTORING OUT THE GREATEST"},
        {11, 14, "COMMON FACTOR of this program."},
    }));
}

}  // namespace drills::factoring_by_grouping
