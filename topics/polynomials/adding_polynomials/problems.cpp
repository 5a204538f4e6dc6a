#include "topics/draws.h"
#include "topics/polynomials/adding_polynomials/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::adding_polynomials {
namespace {

struct five_terms {
    int coef_a, coef_b, coef_c, coef_d, coef_e, exp_n;
};

struct three_binomials {
    int coef_a, coef_b, coef_c, coef_d, coef_e, coef_f;
};

five_terms draw_terms_of_three_powers(random_state& random) {
    for (;;) {
        const auto [a, b, c, d, e] = random_signed_ints<5>(random, 2, 9);
        const int n = random_int(random, 2, 7);
        if (combine_either_way(a, c) && combine_either_way(b, e)) {
            return {a, b, c, d, e, n};
        }
    }
}

/// With a and c of opposite signs, d = |a + c| + 2 keeps a + c + d, a - c + d and c - a + d away from 0, 1 and -1.
five_terms draw_terms_of_two_powers(random_state& random) {
    for (;;) {
        const auto [a, b, c, e] = random_signed_ints<4>(random, 2, 9);
        const int n = random_int(random, 3, 9);
        if (combine_either_way(b, e) && have_opposite_signs(b, e) && have_opposite_signs(a, c)) {
            return {a, b, c, std::abs(a + c) + 2, e, n};
        }
    }
}

five_terms draw_two_polynomials(random_state& random) {
    for (;;) {
        const auto [a, b, c, d] = random_signed_ints<4>(random, 2, 9);
        const int e = random_signed_int(random, 1, 9);
        const int n = random_int(random, 3, 8);
        if (c < 0 && have_opposite_signs(b, d) && combine_either_way(b, d)) {
            return {a, b, c, d, e, n};
        }
    }
}

three_binomials draw_three_binomials(random_state& random) {
    for (;;) {
        const auto [a, b, c] = random_signed_ints<3>(random, 2, 9);
        const int d = random_signed_int(random, 1, 9);
        const int e = random_signed_int(random, 2, 9);
        const int f = random_signed_int(random, 1, 9);
        if (c < 0 && combine_either_way(a, c) && combine_either_way(b, e)) {
            return {a, b, c, d, e, f};
        }
    }
}

/// (a v^n + b v^2) ± (c v^(n+1) + d v^2 + e)
std::string two_polynomials(char v, const five_terms& drawn, char operation) {
    const auto [a, b, c, d, e, n] = drawn;
    return join(parens(polynomial({{a, power(v, n)}, {b, power(v, 2)}})), operation,
                parens(polynomial({{c, power(v, n + 1)}, {d, power(v, 2)}, e})));
}

/// What they come to: highest v^(n+1) + a v^n + square v^2 + constant.
std::string combined(char v, const five_terms& drawn, int highest, int square, int constant) {
    const int n = drawn.exp_n;
    return polynomial({{highest, power(v, n + 1)}, {drawn.coef_a, power(v, n)}, {square, power(v, 2)}, constant});
}

/// (a v^2 + b v) - [(c v^2 + d) ± (e v + f)], where `sign` is 1 or -1.
problem subtract_brackets(char v, const three_binomials& drawn, int sign) {
    const auto [a, b, c, d, e, f] = drawn;
    const std::string subtracted =
        brackets(parens(polynomial({{c, power(v, 2)}, d})), sign_char(sign), parens(polynomial({{e, v}, f})));
    const int linear = b - sign * e;
    const int constant = -d - sign * f;
    return {.problem_text = join(parens(polynomial({{a, power(v, 2)}, {b, v}})), '-', subtracted),
            .right = quadratic(v, a - c, linear, constant),
            .wrong = {quadratic(v, a + c, linear, constant),        // the sign of c
                      quadratic(v, a - c, b + sign * e, constant),  // of e
                      quadratic(v, a - c, linear, -constant)},      // of both constants
            .problem_params = {a, b, c, d, sign * e, sign * f}};
}

/// a v^n + b v^(n+2) + c v^n + d v + e v^(n+2)
problem make_problem_like_terms_three_powers(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const auto [a, b, c, d, e, n] = draw_terms_of_three_powers(random);
    const std::string high = power(v, n + 2);
    const std::string low = power(v, n);
    return {.problem_text = polynomial({{a, low}, {b, high}, {c, low}, {d, v}, {e, high}}),
            .right = polynomial({{b + e, high}, {a + c, low}, {d, v}}),
            .wrong = {polynomial({{b - e, high}, {a + c, low}, {d, v}}),   // the sign of e
                      polynomial({{b + e, high}, {a - c, low}, {d, v}}),   // of c
                      polynomial({{b - e, high}, {a - c, low}, {d, v}})},  // of both
            .problem_params = {a, b, c, d, e, n}};
}

/// a v^2 + b v^n + c v^2 + d v^2 + e v^n
problem make_problem_like_terms_two_powers(random_state& random, problem_letters letters) {
    const auto [a, b, c, d, e, n] = draw_terms_of_two_powers(random);
    const std::string high = power(letters.problem_variable, n);
    const std::string square = power(letters.problem_variable, 2);
    return {.problem_text = polynomial({{a, square}, {b, high}, {c, square}, {d, square}, {e, high}}),
            .right = polynomial({{b + e, high}, {a + c + d, square}}),
            .wrong = {polynomial({{b - e, high}, {a + c + d, square}}),    // the sign of e
                      polynomial({{b + e, high}, {a - c + d, square}}),    // of c
                      polynomial({{b + e, high}, {-a + c + d, square}})},  // of a
            .problem_params = {a, b, c, d, e, n}};
}

/// (a v^n + b v^2) + (c v^(n+1) + d v^2 + e)
problem make_problem_add_polynomials(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const five_terms drawn = draw_two_polynomials(random);
    const auto [a, b, c, d, e, n] = drawn;
    return {.problem_text = two_polynomials(v, drawn, '+'),
            .right = combined(v, drawn, c, b + d, e),
            .wrong = {combined(v, drawn, -c, b + d, e),   // the sign of c
                      combined(v, drawn, c, b - d, e),    // of d
                      combined(v, drawn, c, -b + d, e)},  // of b
            .problem_params = {a, b, c, d, e, n}};
}

/// (a v^n + b v^2) - (c v^(n+1) + d v^2 + e)
problem make_problem_subtract_polynomials(random_state& random, problem_letters letters) {
    const char v = letters.problem_variable;
    const five_terms drawn = draw_two_polynomials(random);
    const auto [a, b, c, d, e, n] = drawn;
    return {.problem_text = two_polynomials(v, drawn, '-'),
            .right = combined(v, drawn, -c, b - d, -e),
            .wrong = {combined(v, drawn, c, b - d, -e),     // the sign of c not changed
                      combined(v, drawn, -c, b + d, -e),    // that of d not changed
                      combined(v, drawn, -c, -b + d, -e)},  // b taken from d
            .problem_params = {a, b, -c, -d, -e, n}};
}

/// (a v^2 + b v) - [(c v^2 + d) - (e v + f)], with constants that do not cancel.
problem make_problem_subtract_difference_in_brackets(random_state& random, problem_letters letters) {
    for (;;) {
        const three_binomials drawn = draw_three_binomials(random);
        if (have_opposite_signs(drawn.coef_b, drawn.coef_e) && drawn.coef_d != drawn.coef_f) {
            return subtract_brackets(letters.problem_variable, drawn, -1);
        }
    }
}

/// (a v^2 + b v) - [(c v^2 + d) + (e v + f)], with constants that do not cancel.
problem make_problem_subtract_sum_in_brackets(random_state& random, problem_letters letters) {
    for (;;) {
        const three_binomials drawn = draw_three_binomials(random);
        if (drawn.coef_d != -drawn.coef_f) {
            return subtract_brackets(letters.problem_variable, drawn, 1);
        }
    }
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_like_terms_three_powers, explain_like_terms_three_powers},
    {1, 1, make_problem_like_terms_two_powers, explain_like_terms_two_powers},
    {2, 2, make_problem_add_polynomials, explain_add_polynomials},
    {2, 3, make_problem_subtract_polynomials, explain_subtract_polynomials},
    {3, 4, make_problem_subtract_difference_in_brackets, explain_subtract_difference_in_brackets},
    {3, 5, make_problem_subtract_sum_in_brackets, explain_subtract_sum_in_brackets},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::adding_polynomials
