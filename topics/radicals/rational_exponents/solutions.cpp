/*
 * Builds the worked solutions for powers with fractional exponents as lists of positioned text
 * lines. Each explainer takes the posed problem, whose numbers come back by position, so the order
 * in which they are unpacked must match the order in which they were stored. The four explainers
 * that evaluate a number share two helpers, one for a positive and one for a negative base, and
 * pass the sign before the power as text. The other three name the rule first and then show one
 * line that applies it. The final value is taken from the problem's right answer and not worked
 * out again.
 */
#include "topics/lines.h"
#include "topics/radicals/rational_exponents/topic.h"

namespace drills::rational_exponents {
namespace {

constexpr int textbook_line = 10;

// Callers supply their own separators between the pieces but no closing period, which is added
// here.
line_list in_one_line(const posed_problem& shown, const auto&... pieces) {
    return worked_solution({formula_line(5, 3, shown.problem_text, pieces..., ".")}, textbook_line);
}

/// First the root, then the power. `sign` is what stands before the power in the problem.
line_list power_of_positive(const posed_problem& shown, const char* sign) {
    // b is the root, not the base on screen, which is b to the n. With b = 2, m = 3, n = 4 the
    // line shows 16 to the 1/4, cubed, then 2 cubed.
    const auto [b, m, n] = current_problem_params<3>(shown);
    return in_one_line(shown, " = ", sign, power(parens(power(int_power(b, n), reduced(1, n))), m), " = ", sign,
                       power(b, m), " = ", shown.right());
}

line_list power_of_negative(const posed_problem& shown, const char* sign) {
    const auto [b, m, n] = current_problem_params<3>(shown);
    // An even root of a negative number is not real, so there are no steps to show, just the
    // answer and its reason.
    if (n % 2 == 0) {
        return in_one_line(shown, "  is ", shown.right(), ", since ", n, " is an even integer");
    }
    // For odd n the minus belongs to the base and goes through the root: b = 2, m = 2, n = 3 gives
    // the root of -8, then (-2) squared. The parentheses keep that minus under the power, apart
    // from `sign`.
    return in_one_line(shown, " = ", sign, power(brackets(power(parens(-int_power(b, n)), reduced(1, n))), m), " = ",
                       sign, power(parens(-b), m), " = ", shown.right());
}

line_list applying(const char* rule, const text_line_record& step) {
    return worked_solution({plain_line(5, 2, "Applying the ", rule, ":"), step}, textbook_line);
}

/// From the problem to its answer by way of one power, whose exponent is a sum or a difference.
std::string combining_exponents(const posed_problem& shown, char operation) {
    const auto [rational_a, rational_b, rational_c, rational_d] = current_problem_params<4>(shown);
    // Each fraction has its own parentheses, so a negative one keeps its sign apart from the
    // operation.
    const std::string exponent =
        join(parens(reduced(rational_a, rational_b)), operation, parens(reduced(rational_c, rational_d)));
    return join(shown.problem_text, " = ", power(shown.letters.problem_variable, exponent), " = ", shown.right(), ".");
}

}  // namespace

line_list explain_rational_power(const posed_problem& shown) {
    return power_of_positive(shown, "");
}

line_list explain_rational_power_of_negative(const posed_problem& shown) {
    return power_of_negative(shown, "");
}

line_list explain_negated_rational_power(const posed_problem& shown) {
    return power_of_positive(shown, "-");
}

line_list explain_negated_rational_power_of_negative(const posed_problem& shown) {
    return power_of_negative(shown, "-");
}

line_list explain_rational_exponent_product(const posed_problem& shown) {
    return applying("product rule", formula_line(10, 4, combining_exponents(shown, '+')));
}

line_list explain_rational_exponent_quotient(const posed_problem& shown) {
    return applying("quotient rule", fraction_line(10, 5, combining_exponents(shown, '-')));
}

line_list explain_rational_exponent_power(const posed_problem& shown) {
    const auto [rational_a, rational_b, rational_c, rational_d, rational_e, rational_f] =
        current_problem_params<6>(shown);
    const auto [x, y] = shown.letters;
    const std::string outer = reduced(rational_e, rational_f);
    // The outer exponent is applied to x and y separately; multiplying the exponents is left to
    // the final answer.
    const std::string factor_by_factor = times(power(parens(power(x, reduced(rational_a, rational_b))), outer),
                                               power(parens(power(y, reduced(rational_c, rational_d))), outer));
    return applying("power rules",
                    fraction_line(5, 5, shown.problem_text, " = ", factor_by_factor, " = ", shown.right(), "."));
}

}  // namespace drills::rational_exponents
