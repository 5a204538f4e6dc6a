/*
 * Generates quotients of powers, with one right answer and three that come from a sign mistake in
 * the exponents. Each generator draws exponents, repeating the draw until they pass its tests, and
 * then builds the text, the answers and the numbers for the explainer. Where powers are raised to
 * powers, the inner and outer exponents are multiplied first, so levels 1 and 2 can share
 * product_over_power and power_over_product. The explainers get those products, not the exponents
 * as drawn.
 */
#include "topics/draws.h"
#include "topics/polynomials/integer_exponents/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::integer_exponents {
namespace {

// In the order in which they appear in the quotient, from left to right and top to bottom.
struct three_exponents {
    int exponent_p, exponent_q, exponent_r;
};

// The roles depend on the draw: for three powers of powers, p, q, r are inner and s, t, u outer
// exponents; for two powers of products, p, q, r, s are inner and t, u outer.
struct six_exponents {
    int exponent_p, exponent_q, exponent_r, exponent_s, exponent_t, exponent_u;
};

/// The alternatives' exponents are p ± q ± r.
bool give_four_different_powers(int p, int q, int r) {
    // Equal sizes of q and r would make two alternatives coincide: with p = 3 and q = r = 4, both
    // p + q - r and p - q + r are 3.
    return std::abs(q) != std::abs(r) && combine_either_way(p + q, r) && combine_either_way(p - q, r);
}

three_exponents draw_three_exponents(random_state& random) {
    for (;;) {
        const auto [p, q, r] = random_signed_ints<3>(random, 2, 9);
        if (give_four_different_powers(p, q, r)) {
            return {p, q, r};
        }
    }
}

six_exponents draw_three_powers_of_powers(random_state& random) {
    for (;;) {
        const auto [p, q, r] = random_signed_ints<3>(random, 2, 6);
        const auto [s, t, u] = random_signed_ints<3>(random, 2, 5);
        // The test is on the products, since these are the exponents that get added and
        // subtracted. With q = 2, t = 3 and r = -3, u = 2 they are 6 and -6, equal in size
        // although q and r are not.
        if (give_four_different_powers(p * s, q * t, r * u)) {
            return {p, q, r, s, t, u};
        }
    }
}

six_exponents draw_two_powers_of_products(random_state& random) {
    for (;;) {
        const auto [p, q, r, s] = random_signed_ints<4>(random, 2, 6);
        const auto [t, u] = random_signed_ints<2>(random, 2, 5);
        // The exponents of v and of w are tested separately, because the alternatives change the
        // sign in either one or in both.
        if (combine_either_way(p * t, r * u) && combine_either_way(q * t, s * u)) {
            return {p, q, r, s, t, u};
        }
    }
}

std::string power_of_power(char v, int inner, int outer) {
    // Without the parentheses the outer exponent would not apply to the whole power.
    return power(parens(power(v, inner)), outer);
}

/// A quotient that comes to v^p v^q / v^r.
problem product_over_power(const std::string& quotient, char v, int p, int q, int r) {
    // With p = 5, q = -2, r = 4 the answer is v^-1, and the wrong ones are v^3, v^7 and v^11.
    return {.problem_text = quotient,
            .right = power(v, p + q - r),
            .wrong = {power(v, p - q - r),   // q subtracted
                      power(v, p + q + r),   // r added
                      power(v, p - q + r)},  // both
            .problem_params = {p, q, r}};
}

/// A quotient that comes to v^p / (v^q v^r).
problem power_over_product(const std::string& quotient, char v, int p, int q, int r) {
    // With p = 4, q = -2, r = 3 the answer is v^3, and the wrong ones are v^-1, v^5 and v^9.
    return {.problem_text = quotient,
            .right = power(v, p - q - r),
            .wrong = {power(v, p + q - r),   // q added
                      power(v, p + q + r),   // both added
                      power(v, p - q + r)},  // r added
            .problem_params = {p, q, r}};
}

/// v^p v^q / v^r, with a negative exponent and a positive one in the product.
problem make_problem_product_over_power(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    for (;;) {
        const auto [p, q, r] = draw_three_exponents(random);
        // Tested here and not in the shared draw, because the pair that needs opposite signs
        // differs: p and q here, q and r when the product is below.
        if (have_opposite_signs(p, q)) {
            return product_over_power(fraction(times(power(v, p), power(v, q)), power(v, r)), v, p, q, r);
        }
    }
}

/// v^p / (v^q v^r), with a negative exponent and a positive one in the product.
problem make_problem_power_over_product(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    for (;;) {
        const auto [p, q, r] = draw_three_exponents(random);
        if (have_opposite_signs(q, r)) {
            return power_over_product(fraction(power(v, p), times(power(v, q), power(v, r))), v, p, q, r);
        }
    }
}

/// (v^p)^s (v^q)^t / (v^r)^u
problem make_problem_powers_of_powers_over_power(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [p, q, r, s, t, u] = draw_three_powers_of_powers(random);
    const std::string product = times(power_of_power(v, p, s), power_of_power(v, q, t));
    // The text shows the exponents as drawn, but the answers and stored numbers are made from the
    // products.
    return product_over_power(fraction(product, power_of_power(v, r, u)), v, p * s, q * t, r * u);
}

/// (v^p)^s / ((v^q)^t (v^r)^u)
problem make_problem_power_of_power_over_powers(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [p, q, r, s, t, u] = draw_three_powers_of_powers(random);
    const std::string product = times(power_of_power(v, q, t), power_of_power(v, r, u));
    return power_over_product(fraction(power_of_power(v, p, s), product), v, p * s, q * t, r * u);
}

/// (v^p w^q)^t / (v^r w^s)^u
problem make_problem_two_variable_power_quotient(random_state& random, problem_letters letters) {
    const auto [p, q, r, s, t, u] = draw_two_powers_of_products(random);
    // If the products are 6 and 9 above, -4 and 8 below, the answer is v^10 w, and the wrong ones
    // are v^2 w, v^10 w^17 and v^2 w^17.
    return {.problem_text = fraction(power(parens(powers(letters, p, q)), t), power(parens(powers(letters, r, s)), u)),
            .right = powers(letters, p * t - r * u, q * t - s * u),
            .wrong = {powers(letters, p * t + r * u, q * t - s * u),   // the exponents of v added
                      powers(letters, p * t - r * u, q * t + s * u),   // those of w
                      powers(letters, p * t + r * u, q * t + s * u)},  // both
            .problem_params = {p * t, q * t, r * u, s * u}};
}

// A generator and its explainer must stay paired, since the explainer unpacks the stored numbers
// by count and position: four for the last row, three for the others.
constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_product_over_power, explain_product_over_power},
    {1, 1, make_problem_power_over_product, explain_power_over_product},
    {2, 2, make_problem_powers_of_powers_over_power, explain_powers_of_powers_over_power},
    {2, 3, make_problem_power_of_power_over_powers, explain_power_of_power_over_powers},
    {3, 4, make_problem_two_variable_power_quotient, explain_two_variable_power_quotient},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, exponent_letter_pool);
}

}  // namespace drills::integer_exponents
