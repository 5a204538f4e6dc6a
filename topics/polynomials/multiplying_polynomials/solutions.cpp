/*
 * Builds the worked solutions that multiply polynomials out. Each explainer unpacks the problem's
 * numbers by position, forms the partial products and hands them to a shared layout of method,
 * problem, products and result. The result is the problem's stored right answer and is not
 * computed again here, so the products must agree with it.
 */
#include "topics/lines.h"
#include "topics/polynomials/multiplying_polynomials/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::multiplying_polynomials {
namespace {

line_list multiplied_out(const posed_problem& shown, const std::string& method, const std::string& products) {
    return worked_solution({
        plain_line(5, 1, method),
        formula_line(10, 3, shown.problem_text, " ="),
        formula_line(10, 5, "= ", products, " ="),
        formula_line(10, 7, "=  ", shown.right()),
    });
}

/// The note about like terms stands between the products and the result, to the right of both.
line_list term_times_term(const posed_problem& shown, std::initializer_list<term> products, int note_column,
                          const std::string& remark = {}) {
    // Row 6 is free for the note because multiplied_out fills only the odd rows 1 to 7.
    return merged(multiplied_out(shown, "Multiplying term times term:", polynomial(products)),
                  {plain_line(note_column, 6, "combining like terms", remark)});
}

}  // namespace

line_list explain_monomial_times_trinomial(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b, c, d, n, m] = current_problem_params<6>(shown);
    const std::string monomial = parens(a, power(v, n));
    // Parentheses round each factor let the " + " between products stay fixed, even when c or d is
    // negative.
    return multiplied_out(shown, "Applying the distributive property:",
                          join(monomial, parens(b, power(v, m + 1)), " + ", monomial, parens(c, power(v, m)), " + ",
                               monomial, parens(d)));
}

line_list explain_binomial_times_binomial(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    // With the letter x and a = 2, b = -3, c = 4, d = 5 the products read 8x^2^+10x-12x-15. The
    // bare b * d converts to a term without letters.
    return term_times_term(shown, {{a * c, power(v, 2)}, {a * d, v}, {b * c, v}, b * d}, 33);
}

line_list explain_binomials_in_two_variables(const posed_problem& shown) {
    const auto [v, w] = shown.letters;
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    // The cross terms keep the order in which they arise, vw and wv, so the remark is needed to
    // show that they are alike.
    return term_times_term(shown, {{a * c, power(v, 2)}, {a * d, v, w}, {b * c, w, v}, {b * d, power(w, 2)}}, 35,
                           join(" (note, ", times(w, v), " = ", times(v, w), ")"));
}

line_list explain_binomial_times_trinomial(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b, c, d, e] = current_problem_params<5>(shown);
    const std::string square = power(v, 2);
    // Two pairs are alike here: a * d with b * c, and a * e with b * d.
    return term_times_term(shown,
                           {{a * c, power(v, 3)}, {a * d, square}, {a * e, v}, {b * c, square}, {b * d, v}, b * e}, 40);
}

}  // namespace drills::multiplying_polynomials
