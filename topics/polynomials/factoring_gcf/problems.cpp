#include "topics/draws.h"
#include "topics/polynomials/factoring_gcf/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::factoring_gcf {
namespace {

struct two_terms {
    int coef_a, coef_b, exp_n, exp_m;
};

struct two_terms_in_two_variables {
    int coef_a, coef_b, exp_n, exp_m, exp_p, exp_q;
};

two_terms draw_monomials(random_state& random) {
    for (;;) {
        const int a = random_int(random, 2, 90);
        const int b = random_int(random, 2, 80);
        const int n = random_int(random, 2, 9);
        const int m = random_int(random, 2, 9);
        if (n != m && gcd(a, b) != 1) {
            return {a, b, n, m};
        }
    }
}

std::array<int, 2> draw_multiples_of_one_number(random_state& random) {
    const int coef_k = random_int(random, 2, 9);
    const auto [first, second] = random_signed_ints<2>(random, 1, 10);
    return {first * coef_k, second * coef_k};
}

/// The lower one first. They differ by 2 or more, so a power stays behind in the parentheses.
std::array<int, 2> draw_two_exponents(random_state& random) {
    const int lower = random_int(random, 2, 5);
    return {lower, lower + random_int(random, 2, 4)};
}

/// Neither divides the other, so a coefficient of each stays behind.
bool suit_a_binomial(int a, int b) {
    return have_opposite_signs(a, b) && a % b != 0 && b % a != 0;
}

two_terms draw_binomial(random_state& random) {
    for (;;) {
        const auto [a, b] = draw_multiples_of_one_number(random);
        const auto [m, n] = draw_two_exponents(random);
        if (suit_a_binomial(a, b)) {
            return {a, b, n, m};
        }
    }
}

two_terms_in_two_variables draw_binomial_in_two_variables(random_state& random) {
    for (;;) {
        const auto [a, b] = draw_multiples_of_one_number(random);
        const auto [p, n] = draw_two_exponents(random);
        const auto [m, q] = draw_two_exponents(random);
        if (suit_a_binomial(a, b)) {
            return {a, b, n, m, p, q};
        }
    }
}

/// The greatest common factor of a v^n and b v^m.
problem make_problem_gcf_of_monomials(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b, n, m] = draw_monomials(random);
    const int g = gcd(a, b);
    return {.problem_text = join(times(a, power(v, n)), " and ", times(b, power(v, m))),
            .right = times(g, power(v, std::min(n, m))),
            .wrong = {join(g),       // only the number
                      power(v, n),   // only the first power
                      power(v, m)},  // only the second
            .problem_params = {a, b, n, m}};
}

/// a v^n + b v^m = g v^m (a/g v^(n-m) + b/g). The first two wrong alternatives are true, but unfinished.
problem make_problem_factor_out_gcf(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b, n, m] = draw_binomial(random);
    const int g = gcd(a, b);
    return {.problem_text = spaced_polynomial({{a, power(v, n)}, {b, power(v, m)}}),
            .right = times(g, power(v, m), binomial({a / g, power(v, n - m)}, b / g)),
            .wrong = {times(g, binomial({a / g, power(v, n)}, {b / g, power(v, m)})),     // only the number out
                      times(power(v, m), binomial({a, power(v, n - m)}, b)),              // only the power
                      times(g, power(v, n), binomial(a / g, {b / g, power(v, n - m)}))},  // the higher power
            .problem_params = {a, b, n, m}};
}

/// a v^n w^m + b v^p w^q = g v^p w^m (a/g v^(n-p) + b/g w^(q-m)). The wrong alternatives are true, but unfinished:
/// they have only the number out, only the power of v, and only the power of w.
problem make_problem_factor_out_gcf_two_variables(random_state& random, problem_letters letters) {
    const auto [v, w] = letters;
    const auto [a, b, n, m, p, q] = draw_binomial_in_two_variables(random);
    const int g = gcd(a, b);
    return {.problem_text = spaced_polynomial({{a, powers(letters, n, m)}, {b, powers(letters, p, q)}}),
            .right = times(g, powers(letters, p, m), binomial({a / g, power(v, n - p)}, {b / g, power(w, q - m)})),
            .wrong = {times(g, binomial({a / g, powers(letters, n, m)}, {b / g, powers(letters, p, q)})),
                      times(power(v, p), binomial({a, powers(letters, n - p, m)}, {b, power(w, q)})),
                      times(power(w, m), binomial({a, power(v, n)}, {b, powers(letters, p, q - m)}))},
            .problem_params = {a, b, n, m, p, q}};
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_gcf_of_monomials, explain_gcf_of_monomials},
    {2, 1, make_problem_factor_out_gcf, explain_factor_out_gcf},
    {3, 2, make_problem_factor_out_gcf_two_variables, explain_factor_out_gcf_two_variables},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, product_letter_pool);
}

}  // namespace drills::factoring_gcf
