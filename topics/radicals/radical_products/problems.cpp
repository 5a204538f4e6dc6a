#include "topics/draws.h"
#include "topics/formulas.h"
#include "topics/radicals/radical_products/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::radical_products {
namespace {

/// Free of squares, so their square roots do not simplify.
constexpr std::array radicand_table{2, 3, 5, 6, 7, 10, 11, 13};

struct two_binomials {
    int product_a, product_b, product_c, product_r;
};

/// No alternative is to have the whole part 0, nor 0, 1 or -1 before its radical.
two_binomials draw_binomials(random_state& random) {
    for (;;) {
        const int r = draw_entry(random, radicand_table);
        const int a = random_signed_int(random, 2, 9);
        const int b = random_signed_int(random, 2, 9);
        const int c = random_signed_int(random, 1, 9);
        if (combine_either_way(b * c, a) && std::abs(a * c) != std::abs(b * r)) {
            return {a, b, c, r};
        }
    }
}

/// (a + b sqrt(r))(c + sqrt(r)) = (ac + br) + (bc + a) sqrt(r).
problem make_problem_multiply_radical_binomials(random_state& random) {
    const auto [a, b, c, r] = draw_binomials(random);
    return {.problem_text = times(parens(radical_binomial(a, b, r)), parens(number_and_root(c, 1, r))),
            .right = radical_binomial(a * c + b * r, b * c + a, r),
            .wrong = {radical_binomial(a * c - b * r, b * c + a, r),   // br with the wrong sign
                      radical_binomial(a * c + b * r, b * c - a, r),   // a sqrt(r) with the wrong sign
                      radical_binomial(a * c - b * r, b * c - a, r)},  // both
            .problem_params = {a, b, c, r}};
}

/// (a - b sqrt(r))(a + b sqrt(r)) = a² - b²r.
problem make_problem_multiply_radical_conjugates(random_state& random) {
    const int r = draw_entry(random, radicand_table);
    const int a = random_signed_int(random, 1, 9);
    const int b = random_int(random, 2, 9);
    return {.problem_text = times(parens(radical_binomial(a, -b, r)), parens(radical_binomial(a, b, r))),
            .right = join(a * a - b * b * r),
            .wrong = {radical_binomial(a * a - b * b * r, 2 * a * b, r),    // the middle terms added up
                      join(a * a + b * b * r),                              // the sum of the squares
                      radical_binomial(a * a + b * b * r, -2 * a * b, r)},  // the first factor squared
            .problem_params = {a, b, r}};
}

struct number_over_binomial {
    int product_a, product_b, product_r;
};

/// The answer's denominator b² - r is at least 2, and nothing cancels.
number_over_binomial draw_quotient(random_state& random) {
    for (;;) {
        const int r = draw_entry(random, radicand_table);
        const int a = random_signed_int(random, 2, 9);
        const int b = random_signed_int(random, 1, 9);
        if (b * b - r >= 2 && gcd(b * b - r, a) == 1) {
            return {a, b, r};
        }
    }
}

/// a / (b + sqrt(r)) = (ab - a sqrt(r)) / (b² - r). The wrong alternatives get the sign wrong above, below, or both.
problem make_problem_rationalize_sum_denominator(random_state& random) {
    const auto [a, b, r] = draw_quotient(random);
    const std::string plus = radical_binomial(a * b, a, r);
    const std::string minus = radical_binomial(a * b, -a, r);
    return {.problem_text = fraction(a, number_and_root(b, 1, r)),
            .right = fraction(minus, b * b - r),
            .wrong = {fraction(plus, b * b - r), fraction(plus, b * b + r), fraction(minus, b * b + r)},
            .problem_params = {a, b, r}};
}

/// a / (b - sqrt(r)) = (ab + a sqrt(r)) / (b² - r), with the same mistakes.
problem make_problem_rationalize_difference_denominator(random_state& random) {
    const auto [a, b, r] = draw_quotient(random);
    const std::string plus = radical_binomial(a * b, a, r);
    const std::string minus = radical_binomial(a * b, -a, r);
    return {.problem_text = fraction(a, number_and_root(b, -1, r)),
            .right = fraction(plus, b * b - r),
            .wrong = {fraction(minus, b * b - r), fraction(plus, b * b + r), fraction(minus, b * b + r)},
            .problem_params = {a, b, r}};
}

std::array<int, 2> draw_coprime_coefficients(random_state& random) {
    for (;;) {
        const int p = random_signed_int(random, 2, 9);
        const int q = random_signed_int(random, 2, 9);
        if (gcd(p, q) == 1) {
            return {p, q};
        }
    }
}

/// sqrt(x) / (p sqrt(x) + q sqrt(y)) = (px - q sqrt(xy)) / (p²x - q²y), with the same mistakes again.
problem make_problem_rationalize_two_radical_denominator(random_state& random, problem_letters letters) {
    const auto [x, y] = letters;
    const auto [p, q] = draw_coprime_coefficients(random);
    const std::string plus = radical_binomial(times(p, x), q, times(x, y));
    const std::string minus = radical_binomial(times(p, x), -q, times(x, y));
    const std::string sum = join(p * p, x, " + ", q * q, y);
    const std::string difference = join(p * p, x, " - ", q * q, y);
    return {.problem_text = fraction(square_root(x), two_radicals(p, q, letters)),
            .right = fraction(minus, difference),
            .wrong = {fraction(minus, sum), fraction(plus, difference), fraction(plus, sum)},
            .problem_params = {p, q}};
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_multiply_radical_binomials, explain_multiply_radical_binomials},
    {1, 1, make_problem_multiply_radical_conjugates, explain_multiply_radical_conjugates},
    {2, 3, make_problem_rationalize_sum_denominator, explain_rationalize_sum_denominator},
    {2, 4, make_problem_rationalize_difference_denominator, explain_rationalize_difference_denominator},
    {3, 5, make_problem_rationalize_two_radical_denominator, explain_rationalize_two_radical_denominator},
};

}  // namespace

std::string number_and_root(int b, int sign, int r) {
    return join(b, ' ', sign_char(sign), ' ', square_root(r));
}

std::string two_radicals(int p, int q, problem_letters letters) {
    return radical_binomial(root_term(p, letters.problem_variable), q, letters.problem_second_variable);
}

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::radical_products
