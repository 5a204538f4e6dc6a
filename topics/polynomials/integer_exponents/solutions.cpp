/*
 * Builds the worked solutions for the five problem types. The explainers unpack the stored
 * exponents and work out what stands above and below the fraction bar once the product rule is
 * applied. Level 1 then goes through by_two_rules and level 2 through by_three_rules, which adds
 * the power rule in front. The two-variable type lays out its own steps, because it has no product
 * of like powers to combine. The final result is the answer stored with the problem.
 */
#include "topics/lines.h"
#include "topics/polynomials/integer_exponents/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::integer_exponents {
namespace {

// Shared by the three layouts, whose last step is on row 8.
constexpr int textbook_line = 10;

text_line_record power_rule_step(const posed_problem& shown) {
    return fraction_line(10, 2, shown.problem_text, " =      power rule");
}

/// The product rule leaves v^above / v^below.
line_list by_two_rules(const posed_problem& shown, int above, int below) {
    const char v = shown.letters.problem_variable;
    // The stored answer must equal v^(above - below), or the last two steps would disagree. For p
    // = 5, q = -2, r = 4 in a product over a power, above is 3 and below 4, which gives v^-1.
    return worked_solution(
        {
            fraction_line(10, 3, shown.problem_text, " ="),
            plain_line(20, 4, "product rule"),
            fraction_line(8, 6, "= ", fraction(power(v, above), power(v, below)), " ="),
            plain_line(20, 7, "quotient rule"),
            formula_line(8, 8, "= ", shown.right()),
        },
        textbook_line);
}

/// The power rule leaves `quotient`, and the product rule v^above / v^below.
line_list by_three_rules(const posed_problem& shown, const std::string& quotient, int above, int below) {
    const char v = shown.letters.problem_variable;
    // The notes naming the rules are part of the lines here, not lines of their own as in
    // by_two_rules.
    return worked_solution(
        {
            power_rule_step(shown),
            fraction_line(10, 5, "= ", quotient, " =      product rule"),
            fraction_line(10, 8, "= ", fraction(power(v, above), power(v, below)), "  =  ", shown.right(),
                          "      quotient rule"),
        },
        textbook_line);
}

}  // namespace

line_list explain_product_over_power(const posed_problem& shown) {
    const auto [p, q, r] = current_problem_params<3>(shown);
    // The product is above the bar, so its exponents are added there and r stays as it is.
    return by_two_rules(shown, p + q, r);
}

line_list explain_power_over_product(const posed_problem& shown) {
    const auto [p, q, r] = current_problem_params<3>(shown);
    // The product is below the bar: v^4 / (v^-2 v^3) becomes v^4 / v^1, and then v^3.
    return by_two_rules(shown, p, q + r);
}

line_list explain_powers_of_powers_over_power(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    // The stored numbers are already inner times outer exponent, so the power rule's result can be
    // written straight from them.
    const auto [ps, qt, ru] = current_problem_params<3>(shown);
    return by_three_rules(shown, fraction(times(power(v, ps), power(v, qt)), power(v, ru)), ps + qt, ru);
}

line_list explain_power_of_power_over_powers(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [ps, qt, ru] = current_problem_params<3>(shown);
    // As in level 1, the sum goes where the product is, here below the bar.
    return by_three_rules(shown, fraction(power(v, ps), times(power(v, qt), power(v, ru))), ps, qt + ru);
}

line_list explain_two_variable_power_quotient(const posed_problem& shown) {
    // Stored as the exponents of v and w above the bar, then those of v and w below it.
    const auto [pt, qt, ru, su] = current_problem_params<4>(shown);
    const std::string quotient = fraction(powers(shown.letters, pt, qt), powers(shown.letters, ru, su));
    return worked_solution(
        {
            power_rule_step(shown),
            fraction_line(10, 5, "= ", quotient, " =      quotient rule"),
            fraction_line(10, 8, "=  ", shown.right()),
        },
        textbook_line);
}

}  // namespace drills::integer_exponents
