/*
 * Generates products of polynomials with the expanded answer and three wrong expansions. A draw is
 * repeated until its signs and middle products pass the tests, and the generator then computes the
 * coefficients of the result directly. Both binomial types use product_of_binomials, with or
 * without a second variable. The wrong answers mostly flip the sign of one partial product, which
 * is why the tests look at those products and not just at the drawn numbers.
 */
#include "topics/draws.h"
#include "topics/polynomials/multiplying_polynomials/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::multiplying_polynomials {
namespace {

// Here a and n belong to the monomial, and b, c, d to the trinomial, whose powers are m + 1, m and
// 0.
struct monomial_and_trinomial {
    int coef_a, coef_b, coef_c, coef_d, exp_n, exp_m;
};

// The first binomial has a and b, the second c and d.
struct two_binomials {
    int coef_a, coef_b, coef_c, coef_d;
};

// The binomial has a and b, the trinomial c, d and e.
struct binomial_and_trinomial {
    int coef_a, coef_b, coef_c, coef_d, coef_e;
};

monomial_and_trinomial draw_monomial_and_trinomial(random_state& random) {
    for (;;) {
        const auto [a, b, c, d] = random_signed_ints<4>(random, 2, 9);
        const int n = random_int(random, 2, 4);
        // With m at 2 or more, v^(n+1) in the last wrong answer stays below v^(n+m), so it can't
        // merge with the second term.
        const int m = random_int(random, 2, 3);
        // This makes the first two products negative, while the sign of d is left free.
        if (have_opposite_signs(a, b) && have_opposite_signs(a, c)) {
            return {a, b, c, d, n, m};
        }
    }
}

two_binomials draw_two_binomials(random_state& random) {
    for (;;) {
        const auto [a, b, c, d] = random_signed_ints<4>(random, 2, 9);
        // The middle coefficient adds b c and a d, which have opposite signs under the first two
        // tests. They are tested together because the answers use both their sum and their
        // difference.
        if (!have_opposite_signs(a, c) && have_opposite_signs(b, d) && combine_either_way(b * c, a * d)) {
            return {a, b, c, d};
        }
    }
}

binomial_and_trinomial draw_binomial_and_trinomial(random_state& random) {
    for (;;) {
        const auto [a, b, c, d, e] = random_signed_ints<5>(random, 2, 5);
        // Two coefficients are sums here, a d + b c for the square and a e + b d for the first
        // power, so each pair gets its own test.
        if (have_opposite_signs(b, c) && have_opposite_signs(b, d) && combine_either_way(a * d, b * c) &&
            combine_either_way(a * e, b * d)) {
            return {a, b, c, d, e};
        }
    }
}

/// (a v + b w)(c v + d w), where w and its square may be empty.
problem product_of_binomials(const two_binomials& drawn, char v, const piece& w, const piece& w_squared) {
    // For (2v + 3)(4v - 5) the inner product is 12 and the outer -10, so the answer is 8v^2 + 2v -
    // 15. The wrong ones have 22v, -22v, or +15 at the end.
    const auto [a, b, c, d] = drawn;
    const term first{a * c, power(v, 2)};
    return {.problem_text = times(binomial({a, v}, {b, w}), binomial({c, v}, {d, w})),
            .right = polynomial({first, {b * c + a * d, v, w}, {b * d, w_squared}}),
            .wrong = {polynomial({first, {b * c - a * d, v, w}, {b * d, w_squared}}),    // the outer product's sign
                      polynomial({first, {a * d - b * c, v, w}, {b * d, w_squared}}),    // the inner one's
                      polynomial({first, {b * c + a * d, v, w}, {-b * d, w_squared}})},  // the last one's
            .problem_params = {a, b, c, d}};
}

/// a v^n (b v^(m+1) + c v^m + d)
problem make_problem_monomial_times_trinomial(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b, c, d, n, m] = draw_monomial_and_trinomial(random);
    // Exponents add: n from the monomial and m + 1 from the trinomial's leading term.
    const term first{a * b, power(v, n + m + 1)};
    const term second{a * c, power(v, n + m)};
    const term third{a * d, power(v, n)};
    // For -2v^2(3v^4 + 5v^3 + 4) the answer is -6v^6 - 10v^5 - 8v^2. The first wrong one starts
    // with 6v^8, and n(m + 1) differs from n + m + 1 for the n and m drawn here.
    return {.problem_text = times(a, power(v, n), parens(polynomial({{b, power(v, m + 1)}, {c, power(v, m)}, d}))),
            .right = polynomial({first, second, third}),
            .wrong = {polynomial({{-a * b, power(v, n * (m + 1))}, second, third}),  // exponents multiplied, and a sign
                      polynomial({first, {-a * c, power(v, n + m)}, third}),         // the second product's sign
                      polynomial({first, second, {a * d, power(v, n + 1)}})},        // d taken for d v
            .problem_params = {a, b, c, d, n, m}};
}

/// (a v + b)(c v + d)
problem make_problem_binomial_times_binomial(random_state& random, problem_letters letters) {
    // No second variable, so b and d stay plain numbers and so does their product.
    return product_of_binomials(draw_two_binomials(random), letters.problem_variable, "", "");
}

/// (a v + b w)(c v + d w)
problem make_problem_binomials_in_two_variables(random_state& random, problem_letters letters) {
    const auto [v, w] = letters;
    // The last product is b w times d w, hence the square.
    return product_of_binomials(draw_two_binomials(random), v, w, power(w, 2));
}

/// (a v + b)(c v^2 + d v + e)
problem make_problem_binomial_times_trinomial(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b, c, d, e] = draw_binomial_and_trinomial(random);
    const term first{a * c, power(v, 3)};
    const std::string square = power(v, 2);
    // For (2v - 3)(4v^2 + 5v + 2) the middle sums are 10 - 12 = -2 and 4 - 15 = -11, which gives
    // 8v^3 - 2v^2 - 11v - 6. The wrong answers put 22 for the first sum, 19 for the second, or
    // both.
    return {.problem_text = times(parens(polynomial({{a, v}, b})), parens(quadratic(v, c, d, e))),
            .right = polynomial({first, {a * d + b * c, square}, {a * e + b * d, v}, b * e}),
            .wrong = {polynomial({first, {a * d - b * c, square}, {a * e + b * d, v}, b * e}),   // the sign of b c
                      polynomial({first, {a * d + b * c, square}, {a * e - b * d, v}, b * e}),   // of b d
                      polynomial({first, {a * d - b * c, square}, {a * e - b * d, v}, b * e})},  // of both
            .problem_params = {a, b, c, d, e}};
}

// The two types of level 2 store the same four numbers but have explainers of their own.
constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_monomial_times_trinomial, explain_monomial_times_trinomial},
    {2, 1, make_problem_binomial_times_binomial, explain_binomial_times_binomial},
    {2, 2, make_problem_binomials_in_two_variables, explain_binomials_in_two_variables},
    {3, 3, make_problem_binomial_times_trinomial, explain_binomial_times_trinomial},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, product_letter_pool);
}

}  // namespace drills::multiplying_polynomials
