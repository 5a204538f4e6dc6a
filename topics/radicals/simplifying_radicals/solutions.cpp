/*
 * Builds the worked solutions for simplifying radicals. Roots of numbers and of monomials both end
 * in one two-line form: the radicand factored, then the problem rewritten and answered. Their
 * explainers differ in the index and in what stays under the root. Quotients take two fraction
 * lines instead, made by two public builders that the help page calls as well.
 */
#include "topics/lines.h"
#include "topics/radicals/radical_terms.h"
#include "topics/radicals/simplifying_radicals/topic.h"

namespace drills::simplifying_radicals {
namespace {

line_list factor_and_simplify(const posed_problem& shown, const std::string& factoring, const std::string& rewritten) {
    return worked_solution({
        formula_line(5, 2, factoring),
        formula_line(5, 5, shown.problem_text, " = ", rewritten, " = ", shown.right()),
    });
}

line_list root_of_number(const posed_problem& shown, int index) {
    // The radicand is rebuilt from its primes: a = 5, r = 3 and index 2 give 75 = 5²·3.
    const auto [a, r] = current_problem_params<2>(shown);
    return factor_and_simplify(shown,
                               join(int_power(a, index) * r, " = ", dot_times(power(a, index), r), "      factoring"),
                               factored_root(index, a, r));
}

/// The radicand splits into a perfect power and `rest`.
line_list root_of_monomial(const posed_problem& shown, int index, const std::string& rest, const char* remark) {
    const auto [a, r, m, n] = current_problem_params<4>(shown);
    const auto [x, y] = shown.letters;
    const std::string radicand = times(int_power(a, index) * r, power(x, m), power(y, n));
    const std::string factored = dot_times(power(a, index), r, power(x, m), power(y, n));
    // Subtracting the remainder leaves the largest multiple of the index: with index 3, m = 7 and
    // n = 11 become 6 and 9. What is left over, x and y², has to be exactly `rest`, or the two
    // factors no longer multiply to the radicand.
    const std::string perfect_power = times(power(a, index), power(x, m - m % index), power(y, n - n % index));
    return factor_and_simplify(shown, join(radicand, " = ", factored, remark),
                               root(index, times(parens(perfect_power), parens(r, rest))));
}

}  // namespace

line_list explain_simplify_square_root(const posed_problem& shown) {
    return root_of_number(shown, 2);
}

line_list explain_simplify_cube_root(const posed_problem& shown) {
    return root_of_number(shown, 3);
}

line_list explain_simplify_square_root_with_variables(const posed_problem& shown) {
    const auto [x, y] = shown.letters;
    // The generator draws odd exponents here, so one x and one y remain.
    return root_of_monomial(shown, 2, times(x, y), "     factoring");
}

line_list explain_simplify_cube_root_with_variables(const posed_problem& shown) {
    const auto [x, y] = shown.letters;
    // Here the exponents leave remainders 1 and 2 when divided by 3, hence x and y².
    return root_of_monomial(shown, 3, times(x, power(y, 2)), "         factoring");
}

line_list explain_simplify_radical_quotient(const posed_problem& shown) {
    const auto [a, r, b, s] = current_problem_params<4>(shown);
    // The remark at column 40 sits beside the fractions and explains the step from the first to
    // the second.
    return worked_solution({
        fraction_line(7, 3, shown.problem_text, " = ", simplifying_both_parts(a, r, b, s)),
        plain_line(40, 4, "multiplying the numerator"),
        formula_line(40, 6, "and denominator by ", square_root(s)),
        fraction_line(5, 7, "= ", rationalizing(a, r, b, s), " = ", shown.right()),
    });
}

// For a = 2, r = 3, b = 5, s = 7 this turns the roots of 2²·3 and 5²·7 into 2√3 over 5√7.
std::string simplifying_both_parts(int a, int r, int b, int s) {
    return join(fraction(factored_root(2, a, r), factored_root(2, b, s)), " = ",
                fraction(root_term(a, r), root_term(b, s)));
}

// Multiplying above and below by √s makes the denominator b·s. The products stay unmultiplied so
// that the step can be seen: 2√3√7 over 5√7√7, which the caller follows with the answer, 2√21 over
// 35.
std::string rationalizing(int a, int r, int b, int s) {
    return fraction(dot_times(a, square_root(r), square_root(s)), dot_times(b, square_root(s), square_root(s)));
}

}  // namespace drills::simplifying_radicals
