/*
 * Shows the worked solutions for products and quotients of radicals. Steps in between are rebuilt
 * from the stored parameters, which must be unpacked in the order the generators stored them,
 * while the problem text and the right alternative are shown as posed. The quotient explainers
 * differ in the fraction they extend by the conjugate and meet in rationalize.
 */
#include "topics/lines.h"
#include "topics/radicals/radical_products/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::radical_products {
namespace {

line_list rationalize(const posed_problem& shown, const std::string& extended) {
    return worked_solution({
        fraction_line(7, 3, shown.problem_text, " =             multiplying by the conjugate"),
        fraction_line(5, 7, "= ", extended, " = ", shown.right()),
    });
}

// `sign` is that of the radical in the denominator, so the conjugate gets the opposite one.
line_list rationalize_one_radical(const posed_problem& shown, int sign) {
    const auto [a, b, r] = current_problem_params<3>(shown);
    return rationalize(shown, times_conjugate(join(a), number_and_root(b, sign, r), number_and_root(b, -sign, r)));
}

}  // namespace

line_list explain_multiply_radical_binomials(const posed_problem& shown) {
    const auto [a, b, c, r] = current_problem_params<4>(shown);
    // The second factor has a bare sqrt(r), so the last product is br: a = 2, b = 3, c = 4, r = 5
    // give 8 + 2 sqrt(5) + 12 sqrt(5) + 15.
    return worked_solution({
        formula_line(7, 1, shown.problem_text),
        plain_line(40, 2, "multiplying binomials"),
        formula_line(5, 3, "= ", a * c, signed_term(a, square_root(r)), signed_term(b * c, square_root(r)),
                     signed_term(b * r)),
        plain_line(40, 4, "combining like radicals"),
        formula_line(5, 5, "= ", shown.right()),
    });
}

line_list explain_multiply_radical_conjugates(const posed_problem& shown) {
    const auto [a, b, r] = current_problem_params<3>(shown);
    // The parentheses keep a negative a under its square: a = -3, b = 2, r = 5 give 9 - 20 = -11.
    return worked_solution({
        formula_line(7, 1, shown.problem_text),
        plain_line(30, 2, "difference of two squares"),
        formula_line(5, 3, "= ", power(parens(a), 2), " - ", power(parens(root_term(b, r)), 2)),
        formula_line(5, 5, "= ", a * a, " - ", b * b * r, " = ", shown.right()),
    });
}

line_list explain_rationalize_sum_denominator(const posed_problem& shown) {
    return rationalize_one_radical(shown, 1);
}

line_list explain_rationalize_difference_denominator(const posed_problem& shown) {
    return rationalize_one_radical(shown, -1);
}

line_list explain_rationalize_two_radical_denominator(const posed_problem& shown) {
    const auto [p, q] = current_problem_params<2>(shown);
    return rationalize(shown, times_conjugate(square_root(shown.letters.problem_variable),
                                              two_radicals(p, q, shown.letters), two_radicals(p, -q, shown.letters)));
}

std::string times_conjugate(const std::string& numerator, const std::string& denominator,
                            const std::string& conjugate) {
    // The numerator gets no parentheses, so it has to be a single term, such as 7 or sqrt(x).
    return fraction(dot_times(numerator, parens(conjugate)), dot_times(parens(denominator), parens(conjugate)));
}

}  // namespace drills::radical_products
