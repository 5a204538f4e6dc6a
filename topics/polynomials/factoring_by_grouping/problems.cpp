#include "topics/draws.h"
#include "topics/polynomials/factoring_by_grouping/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::factoring_by_grouping {
namespace {

struct two_numbers {
    int coef_a, coef_b;
};

struct three_numbers {
    int coef_a, coef_b, coef_c;
};

struct four_numbers {
    int coef_a, coef_b, coef_c, coef_d;
};

/// With a = -b, turning both signs would only swap the factors, and a wrong alternative would be right.
two_numbers draw_monic_factors(random_state& random) {
    for (;;) {
        const auto [a, b] = random_signed_ints<2>(random, 2, 9);
        if (a != -b) {
            return {a, b};
        }
    }
}

// In the other draws the two numbers of a factor are coprime, or it could be factored further.

three_numbers draw_factors_with_y(random_state& random) {
    for (;;) {
        const int a = random_signed_int(random, 2, 9);
        const int b = random_int(random, 2, 9);
        const int c = random_signed_int(random, 2, 9);
        if (gcd(b, c) == 1) {
            return {a, b, c};
        }
    }
}

four_numbers draw_general_factors(random_state& random) {
    for (;;) {
        const int a = random_int(random, 2, 9);
        const int b = random_signed_int(random, 2, 9);
        const int c = random_int(random, 2, 9);
        const int d = random_signed_int(random, 2, 9);
        if (gcd(a, b) == 1 && gcd(c, d) == 1) {
            return {a, b, c, d};
        }
    }
}

three_numbers draw_factors_with_one(random_state& random) {
    for (;;) {
        const int a = random_int(random, 2, 9);
        const int b = random_int(random, 2, 9);
        const int c = -random_int(random, 1, 7);
        if (gcd(b, c) == 1) {
            return {a, b, c};
        }
    }
}

/// A factor, in which a student may get the sign between the two terms wrong.
struct factor {
    piece first;
    term second;

    std::string right() const { return parens(first, signed_term(second.coefficient, second.variable_part)); }
    std::string turned() const { return parens(first, signed_term(-second.coefficient, second.variable_part)); }
};

/// The wrong alternatives turn the sign in the first factor, in the second, and in both.
problem with_factors(const std::string& four_terms, const factor& first, const factor& second,
                     const std::vector<int>& numbers) {
    return {.problem_text = four_terms,
            .right = times(first.right(), second.right()),
            .wrong = {times(first.turned(), second.right()), times(first.right(), second.turned()),
                      times(first.turned(), second.turned())},
            .problem_params = numbers};
}

/// (a v + one)(b w + c), where `one` is 1 or -1.
problem with_factor_one(const three_numbers& drawn, problem_letters letters, int one) {
    const auto [v, w] = letters;
    const auto [a, b, c] = drawn;
    return with_factors(spaced_polynomial({{a * b, v, w}, {a * c, v}, {one * b, w}, one * c}), {times(a, v), one},
                        {times(b, w), c}, {a, b, c});
}

/// v^2 + b v + a v + ab = (v + a)(v + b)
problem make_problem_group_monic_quadratic(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b] = draw_monic_factors(random);
    return with_factors(join(power(v, 2), signed_term(b, v), signed_term(a, v), signed_term(a * b)), {v, a}, {v, b},
                        {a, b});
}

/// b v^2 + c v + ab v w + ac w = (v + a w)(b v + c)
problem make_problem_group_quadratic_with_y(random_state& random, problem_letters letters) {
    const auto [v, w] = letters;
    const auto [a, b, c] = draw_factors_with_y(random);
    return with_factors(spaced_polynomial({{b, power(v, 2)}, {c, v}, {a * b, v, w}, {a * c, w}}), {v, {a, w}},
                        {times(b, v), c}, {a, b, c});
}

/// ac v^2 + ad v + bc v w + bd w = (a v + b w)(c v + d)
problem make_problem_group_general_quadratic_with_y(random_state& random, problem_letters letters) {
    const auto [v, w] = letters;
    const auto [a, b, c, d] = draw_general_factors(random);
    return with_factors(spaced_polynomial({{a * c, power(v, 2)}, {a * d, v}, {b * c, v, w}, {b * d, w}}),
                        {times(a, v), {b, w}}, {times(c, v), d}, {a, b, c, d});
}

/// ab v w + ac v + b w + c = (a v + 1)(b w + c)
problem make_problem_group_factor_plus_one(random_state& random, problem_letters letters) {
    return with_factor_one(draw_factors_with_one(random), letters, 1);
}

/// ab v w + ac v - b w - c = (a v - 1)(b w + c)
problem make_problem_group_factor_minus_one(random_state& random, problem_letters letters) {
    problem made = with_factor_one(draw_factors_with_one(random), letters, -1);
    std::swap(made.wrong[1], made.wrong[2]);  // here both signs turned comes before the second alone
    return made;
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_group_monic_quadratic, explain_group_monic_quadratic},
    {2, 1, make_problem_group_quadratic_with_y, explain_group_quadratic_with_y},
    {3, 2, make_problem_group_general_quadratic_with_y, explain_group_general_quadratic_with_y},
    {3, 3, make_problem_group_factor_plus_one, explain_group_factor_plus_one},
    {3, 4, make_problem_group_factor_minus_one, explain_group_factor_minus_one},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, product_letter_pool);
}

}  // namespace drills::factoring_by_grouping
