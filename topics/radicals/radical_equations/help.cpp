/*
 * Builds the help pages and advice on equations with radicals, one of each per level. Every page
 * opens with the rule that squaring keeps all solutions but calls for a check, and then works an
 * example through to its answer. The rule takes rows 1 to 6 and the textbook reference row 25, so
 * the examples have the rows between. The algebra is fixed text, and a changed coefficient affects
 * the steps after it.
 */
#include "topics/advice.h"
#include "topics/lines.h"
#include "topics/radicals/radical_equations/topic.h"

namespace drills::radical_equations {
namespace {

line_list squaring_rule_with(const line_list& examples) {
    const line_list rule{
        plain_line(1, 1, "If both sides of an equation are squared,"),
        plain_line(1, 2, "all solutions of the original equation"),
        plain_line(1, 3, "are solutions of the resulting equation."),
        plain_line(1, 5, "It is essential to check the solutions of the"),
        plain_line(1, 6, "resulting equation in the given equation."),

        see_textbook(1, 25),
    };
    return help_screens(merged(rule, examples));
}

// Two cases are shown: squaring 3 gives x + 7 = 9 and x = 2, while sqrt(x + 3) = -2 is refused
// before squaring, which would lead to the false solution x = 1.
line_list radical_equals_constant() {
    return squaring_rule_with({
        formula_line(1, 8, "For example, solve  ", square_root("x + 7"), " = 3."),
        plain_line(5, 10, "x + 7 = 9       squaring"),
        plain_line(5, 12, "x = 2"),

        formula_line(1, 15, "Check:    ", square_root("2 + 7"), " = 3    true!"),
        plain_line(1, 17, "Answer:  { 2 }."),
        formula_line(1, 19, "Solve  ", square_root("x + 3"), " = -2."),
        formula_line(1, 21, "Since ", square_root("x + 3"), " represents the nonnegative (!)"),
        plain_line(1, 22, "square root, this equation has no real"),
        plain_line(1, 23, "solutions."),
    });
}

// Gathering the terms on the right gives x² - 4x - 12. The check keeps 6, since both sides are 3,
// and drops -2, where the left side is 5 and the right side -5.
line_list radical_equals_linear() {
    return squaring_rule_with({
        formula_line(1, 8, "For example, solve  ", square_root("-2x + 21"), " = x - 3."),
        formula_line(5, 10, "-2x + 21 = x^2^ - 6x + 9       squaring"),
        formula_line(7, 12, "x^2^ - 4x - 12 = 0"),

        plain_line(5, 15, "(x - 6)(x + 2) = 0         factoring"),
        plain_line(1, 17, "Hence  x = 6 or x = -2."),
        formula_line(1, 19, "Check 6:  ", square_root("-12 + 21"), " = 6 - 3     true!"),
        formula_line(1, 21, "Check -2:  ", square_root("4 + 21"), " = -2 - 3     false!"),
        plain_line(1, 23, "Answer:  { 6 }."),
    });
}

line_list two_radicals() {
    // Shared by the rows that repeat this radical. The first squaring leaves 2 sqrt(x - 2) = 2, so
    // a second one is needed to free x.
    const std::string radical = square_root("x - 2");
    return squaring_rule_with({
        formula_line(1, 8, "For example, solve ", square_root("x + 1"), " = 1 + ", radical, "."),
        formula_line(2, 10, "x + 1 = 1 + 2", radical, " + x - 2     squaring"),
        formula_line(4, 12, "2", radical, " = 2      simplifying"),

        formula_line(3, 15, radical, " = 1"),
        plain_line(3, 17, "x - 2 = 1        squaring"),
        plain_line(1, 19, "Hence  x = 3."),
        formula_line(1, 21, "Check:  ", square_root("3 + 1"), " = 1 + ", square_root("3 - 2"), "     true!"),
        plain_line(1, 23, "Answer:  { 3 }."),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {radical_equals_constant(), radical_equals_linear(), two_radicals()};
}

per_level<screen_lines> topic_recommendations() {
    const screen_lines on_radicals{
        {8, 11, "Study properties of radicals in your textbook. Use section"},
        {8, 13, "FINDING ROOTS in this program."},
        {8, 15, "Watch the signs!"},
    };
    // The points are numbered from 2 here and in on_squaring, so study_textbook_and has to supply
    // the first.
    const screen_lines on_quadratics = study_textbook_and({
        {8, 12, "2. Use section SOLVING QUADRATIC EQUATIONS BY FACTORING"},
        {11, 13, "in this program to practice solving quadratic equations."},
        {11, 14, "You can also use the quadratic formula to solve equations."},
        {8, 16, "3. Watch the signs!"},
    });
    const screen_lines on_squaring = study_textbook_and({
        {8, 12, "2. Make sure you understand how to square the sum or"},
        {11, 13, "difference of two numbers."},
        {8, 15, "3. Watch the signs!"},
    });
    // The order follows the levels, as in help_pages. Of the three examples there, only the second
    // leads to a quadratic equation, hence the advice on solving those.
    return {on_radicals, on_quadratics, on_squaring};
}

}  // namespace drills::radical_equations
