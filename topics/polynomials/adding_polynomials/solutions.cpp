/*
 * Writes out the steps that solve a posed problem of this topic. Each explainer leads to
 * current_problem_params, which gives back the numbers in the order in which the generator stored
 * them, and the formulas are rebuilt from these and the letters shown. Three helpers lay out the
 * steps and close with the right answer. Problem types that share a helper differ in sign only
 * through the stored numbers.
 */
#include "topics/lines.h"
#include "topics/polynomials/adding_polynomials/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::adding_polynomials {
namespace {

line_list by_grouping_like_terms(const posed_problem& shown, const std::string& like_terms,
                                 const std::string& grouped) {
    return worked_solution({
        formula_line(5, 1, "Like terms are ", like_terms, "."),
        formula_line(5, 3, "Combining like terms:   ", shown.problem_text, " ="),
        formula_line(27, 5, "= ", grouped, " ="),
        formula_line(27, 7, "= ", shown.right()),
    });
}

/// c, d and e have the signs that they take once the parentheses are gone.
line_list by_removing_parentheses(const posed_problem& shown, const std::string& first_step) {
    const char v = shown.letters.problem_variable;
    // For a difference the generator stores -c, -d and -e. So (3v^4 + 5v^2) - (-2v^5 - 4v^2 + 6)
    // arrives with 2, 4 and -6, and the same steps serve sums and differences.
    const auto [a, b, c, d, e, n] = current_problem_params<6>(shown);
    // The power n + 1 must match the one that two_polynomials gives to c, or the steps would
    // contradict the problem.
    const std::string high = power(v, n + 1);
    const std::string low = power(v, n);
    const std::string square = power(v, 2);
    return worked_solution({
        formula_line(5, 1, shown.problem_text, " ="),
        formula_line(5, 3, "= ", polynomial({{a, low}, {b, square}, {c, high}, {d, square}, e}), "         ",
                     first_step),
        formula_line(5, 5, "= ", polynomial({{c, high}, {a, low}}), '+', parens(polynomial({{b, square}, {d, square}})),
                     close_term(e), "      combining like terms"),
        formula_line(5, 7, "= ", shown.right()),
    });
}

/// e and f have the signs that they take once the inner parentheses are gone.
line_list by_removing_brackets(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    // The outer minus is not yet in these numbers, hence -c, -d, -e and -f in the third step.
    // (5v^2 + 3v) - [(-2v^2 + 4) - (-6v + 1)] is stored as 5, 3, -2, 4, 6, -1, and that step reads
    // 5v^2 + 3v + 2v^2 - 4 - 6v + 1.
    const auto [a, b, c, d, e, f] = current_problem_params<6>(shown);
    const std::string square = power(v, 2);
    return worked_solution({
        formula_line(5, 1, shown.problem_text, " ="),
        formula_line(5, 3, "= ", parens(polynomial({{a, square}, {b, v}})), '-',
                     brackets(polynomial({{c, square}, d, {e, v}, f}))),
        plain_line(40, 4, "removing grouping symbols"),
        formula_line(5, 5, "= ", polynomial({{a, square}, {b, v}, {-c, square}, -d, {-e, v}, -f})),
        plain_line(40, 6, "and combining like terms"),
        formula_line(5, 7, "= ", shown.right()),
    });
}

}  // namespace

line_list explain_like_terms_three_powers(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b, c, d, e, n] = current_problem_params<6>(shown);
    // As in the generator, b and e go with n + 2; n is at least 2, so neither power can coincide
    // with the lone d v.
    const std::string high = power(v, n + 2);
    const std::string low = power(v, n);
    const std::string grouped = join(parens(polynomial({{b, high}, {e, high}})), '+',
                                     parens(polynomial({{a, low}, {c, low}})), close_term({d, v}));
    // The draws keep these coefficients at 2 or more in size, so none needs its 1 left out before
    // the power.
    return by_grouping_like_terms(shown, join(b, high, ", ", e, high, " and ", a, low, ", ", c, low), grouped);
}

line_list explain_like_terms_two_powers(const posed_problem& shown) {
    const auto [a, b, c, d, e, n] = current_problem_params<6>(shown);
    const std::string high = power(shown.letters.problem_variable, n);
    const std::string square = power(shown.letters.problem_variable, 2);
    // Here d has the same power as a and c, so all three form one group: 5, -3 and 4 come to 6v^2.
    const std::string grouped = join(parens(polynomial({{b, high}, {e, high}})), '+',
                                     parens(polynomial({{a, square}, {c, square}, {d, square}})));
    return by_grouping_like_terms(
        shown, join(b, high, ", ", e, high, " and ", a, square, ", ", c, square, ", ", d, square), grouped);
}

line_list explain_add_polynomials(const posed_problem& shown) {
    return by_removing_parentheses(shown, "removing parentheses");
}

line_list explain_subtract_polynomials(const posed_problem& shown) {
    return by_removing_parentheses(shown, "changing the signs");
}

line_list explain_subtract_difference_in_brackets(const posed_problem& shown) {
    return by_removing_brackets(shown);
}

line_list explain_subtract_sum_in_brackets(const posed_problem& shown) {
    return by_removing_brackets(shown);
}

}  // namespace drills::adding_polynomials
