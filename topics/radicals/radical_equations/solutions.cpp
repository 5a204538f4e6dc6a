/*
 * Writes out the worked solutions from the numbers stored with each posed problem, so the steps
 * repeat the generator's algebra with the same c, d and e. The solution for a constant right side
 * stands on its own; the two longer ones collect their steps and pass them to on_two_pages, which
 * adds the answer.
 */
#include "topics/lines.h"
#include "topics/radicals/radical_equations/topic.h"

namespace drills::radical_equations {
namespace {

text_line_record answer_line(int line, const posed_problem& shown) {
    return plain_line(5, line, "Answer:  ", shown.right(), ".");
}

/// The first page finds the candidates, the second checks them.
line_list on_two_pages(const posed_problem& shown, const line_list& steps) {
    // Row 17 lies below the last check of both callers, which stands on row 15.
    return worked_solution(merged(steps, {answer_line(17, shown)}), 20);
}

const char* outcome(bool holds) {
    return holds ? "     true!" : "     false!";
}

/// The candidate in the place of x in sqrt(2dx + c² - 4cd) = x - c.
text_line_record check_line(int line, int candidate, int c, int d) {
    // The radicand is a perfect square at both candidates: c² for 2c, and (2d - c)² for 2d. Its
    // root is therefore |candidate - c|, and the equation holds just when candidate >= c. With c =
    // 3 and d = 1 the candidate 2 leads to sqrt(1) = -1, which is false.
    return formula_line(5, line, "Check ", candidate, ":  ", root_of_sum(2 * d * candidate, c * c - 4 * c * d), " = ",
                        candidate, signed_term(-c), outcome(candidate >= c));
}

}  // namespace

line_list explain_radical_equals_constant(const posed_problem& shown) {
    const auto [c, d] = current_problem_params<2>(shown);
    const char x = shown.letters.problem_variable;
    // Squaring would lose the sign of d: sqrt(x + 2) = -3 would yield x = 7, where the root is 3.
    if (d < 0) {
        return worked_solution({
            formula_line(5, 2, "Since  ", root_of_sum(x, c), " represents the nonnegative (!) square root,"),
            plain_line(5, 4, "the given equation has no real solutions."),
            answer_line(6, shown),
        });
    }
    // With d not negative the check needs no outcome(): (d² - c) + c is d², whose root is d.
    return worked_solution({
        plain_line(5, 1, x, signed_term(c), " = ", d * d, "         squaring"),
        plain_line(5, 3, "Hence  ", x, " = ", d * d - c, "."),
        formula_line(5, 5, "Check:  ", root_of_sum(d * d - c, c), " = ", d, "       true!"),
        answer_line(7, shown),
    });
}

line_list explain_radical_equals_linear(const posed_problem& shown) {
    const auto [c, d] = current_problem_params<2>(shown);
    const char x = shown.letters.problem_variable;
    // With c = 3 and d = 1, 2x - 3 = x² - 6x + 9 becomes x² - 8x + 12 = (x - 6)(x - 2) = 0.
    const line_list steps{
        formula_line(5, 1, 2 * d, x, signed_term(c * c - 4 * c * d), " = ", power(x, 2), signed_term(-2 * c, x), " + ",
                     c * c, "       squaring"),
        formula_line(5, 3, power(x, 2), signed_term(-2 * c - 2 * d, x), signed_term(4 * c * d),
                     " = 0      simplifying"),
        plain_line(5, 5, parens(x, signed_term(-2 * c)), parens(x, signed_term(-2 * d)), " = 0      factoring"),
        plain_line(5, 7, "Hence  ", x, " = ", 2 * c, " or ", x, " = ", 2 * d, "."),
        plain_line(5, 9, "Checking these numbers in the original equation:"),

        check_line(13, 2 * c, c, d),
        check_line(15, 2 * d, c, d),
    };
    return on_two_pages(shown, steps);
}

// A negative e still leads to x = c, because squaring radical = e hides its sign; the check at the
// end turns it down.
line_list explain_equation_with_two_radicals(const posed_problem& shown) {
    const auto [c, d, e] = current_problem_params<3>(shown);
    const char x = shown.letters.problem_variable;
    const std::string radicand = join(x, signed_term(e * e - c));
    const std::string radical = square_root(radicand);
    // Not 0, since the generator keeps d² and e² apart; the step that divides by 2k depends on it.
    const int k = d - e;
    // The simplifying step rests on d² - e² - k² = 2ke: for d = 5 and e = 2, 25 - 4 - 9 = 12 =
    // 2·3·2.
    const line_list steps{
        formula_line(5, 1, x, signed_term(d * d - c), " = ", k * k, signed_term(2 * k, radical), " + ", radicand,
                     "       squaring"),
        formula_line(5, 3, 2 * k, radical, " = ", 2 * k * e, "      simplifying"),
        formula_line(5, 5, radical, " = ", e, "      dividing by ", 2 * k),
        plain_line(5, 7, radicand, " = ", e * e, "     squaring"),
        plain_line(5, 9, "Hence  ", x, " = ", c, "."),

        formula_line(5, 13, "Check ", c, ":  ", root_of_sum(c, d * d - c), " = ", k, " + ", root_of_sum(c, e * e - c)),
        formula_line(17, 15, square_root(d * d), " = ", k, " + ", square_root(e * e), outcome(e > 0)),
    };
    return on_two_pages(shown, steps);
}

}  // namespace drills::radical_equations
