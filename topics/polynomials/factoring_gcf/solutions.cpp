/*
 * Builds the worked solutions for the three problem types from the numbers stored with a posed
 * problem. The two factoring explainers hand their terms, with the powers that stay behind, to
 * factored_out, which lays out the steps they share. Numbers are unpacked by position, so their
 * order must match the one the generators store. The closing step shows the stored answer instead
 * of working it out again.
 */
#include "topics/lines.h"
#include "topics/polynomials/factoring_gcf/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::factoring_gcf {
namespace {

/// A term of a binomial, and the powers that stay behind when the common factor is out.
struct divided_term {
    // Keeps its sign, which the division by the common factor needs.
    term whole;
    std::string powers_left;
};

// Takes ready pieces, so a caller can pass bare numbers or whole monomials.
text_line_record greatest_common_factor_is(const piece& first, const piece& second, const piece& factor) {
    return formula_line(5, 1, "The greatest common factor for ", first, " and ", second, " is ", factor, ".");
}

// The factor is stated for 9x^2 even when the term is -9x^2.
std::string without_sign(const term& monomial) {
    return times(std::abs(monomial.coefficient), monomial.variable_part);
}

line_list factored_out(const posed_problem& shown, const std::string& common_powers, const divided_term& first,
                       const divided_term& second) {
    const int g = gcd(first.whole.coefficient, second.whole.coefficient);
    const auto as_product = [&](const divided_term& divided) {
        // The division is exact because g divides both coefficients: 6x^5 - 9x^2 with g = 3
        // becomes (3x^2)(2x^3) + (3x^2)(-3).
        return times(parens(g, common_powers), parens(divided.whole.coefficient / g, divided.powers_left));
    };
    return worked_solution({
        greatest_common_factor_is(without_sign(first.whole), without_sign(second.whole), times(g, common_powers)),
        plain_line(5, 3, "Using the distributive property"),
        formula_line(10, 5, shown.problem_text, " = ", as_product(first), " + ", as_product(second), " ="),
        formula_line(10, 7, "= ", shown.right()),
    });
}

}  // namespace

line_list explain_gcf_of_monomials(const posed_problem& shown) {
    // Either exponent may be the lower one here, hence the min below.
    const auto [a, b, n, m] = current_problem_params<4>(shown);
    return worked_solution({
        greatest_common_factor_is(a, b, gcd(a, b)),
        formula_line(5, 3, "The least exponent on ", shown.letters.problem_variable, " is ", std::min(n, m), "."),
        plain_line(5, 5, "Therefore, the greatest common factor for given"),
        formula_line(5, 7, "monomials is ", shown.right(), "."),
    });
}

line_list explain_factor_out_gcf(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b, n, m] = current_problem_params<4>(shown);
    // Binomials are drawn with m below n, so v^m comes out of both terms and the second keeps no
    // power.
    return factored_out(shown, power(v, m), {{a, power(v, n)}, power(v, n - m)}, {{b, power(v, m)}, ""});
}

line_list explain_factor_out_gcf_two_variables(const posed_problem& shown) {
    const auto [v, w] = shown.letters;
    const auto [a, b, n, m, p, q] = current_problem_params<6>(shown);
    // The lower powers are v^p and w^m: v^5 w^2 and v^3 w^4 share v^3 w^2, which leaves v^2 in the
    // first and w^2 in the second.
    return factored_out(shown, powers(shown.letters, p, m), {{a, powers(shown.letters, n, m)}, power(v, n - p)},
                        {{b, powers(shown.letters, p, q)}, power(w, q - m)});
}

}  // namespace drills::factoring_gcf
