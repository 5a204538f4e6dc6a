#include <set>

#include "topics/draws.h"
#include "topics/formulas.h"
#include "topics/radicals/radical_terms.h"
#include "topics/radicals/simplifying_radicals/topic.h"

namespace drills::simplifying_radicals {
namespace {

constexpr std::array radicand_table{2, 3, 5, 7, 11, 13, 17, 19};

/// The n-th root of a^n r: the prime a leaves the radical, the prime r stays under it.
struct two_primes {
    int simplify_a, simplify_r;

    bool differ() const { return simplify_a != simplify_r; }
};

/// Cubes grow faster, so they take smaller primes.
two_primes draw_primes(random_state& random, int index) {
    const std::span<const int> primes = radicand_table;
    return {draw_entry(random, primes.first(index == 2 ? 4 : 3)), draw_entry(random, primes.first(index == 2 ? 8 : 5))};
}

two_primes draw_different_primes(random_state& random, int index) {
    for (;;) {
        if (const two_primes drawn = draw_primes(random, index); drawn.differ()) {
            return drawn;
        }
    }
}

/// sqrt(a²r) = a sqrt(r).
problem make_problem_simplify_square_root(random_state& random) {
    const auto [a, r] = draw_different_primes(random, 2);
    const std::string unsimplified = square_root(a * a * r);
    return {.problem_text = unsimplified,
            .right = root_term(a, r),
            .wrong = {root_term(r, a),       // primes swapped
                      unsimplified,          // equal, but not simplified
                      root_term(a * a, r)},  // root not taken
            .problem_params = {a, r}};
}

/// cbrt(a³r) = a cbrt(r).
problem make_problem_simplify_cube_root(random_state& random) {
    const auto [a, r] = draw_different_primes(random, 3);
    return {.problem_text = cube_root(a * a * a * r),
            .right = spaced_root_term(a, 3, r),
            .wrong = {spaced_root_term(r, 3, a),          // primes swapped
                      spaced_root_term(a, 3, a * a * r),  // a single factor moved out
                      spaced_root_term(a, 3, a)},         // the wrong prime left behind
            .problem_params = {a, r}};
}

/// The root of a^index r x^m y^n. Of each exponent the quotient by the index goes outside and the remainder stays: 1
/// for x, and index - 1 for y.
problem root_of_monomial(int index, two_primes primes, int simplify_m, int simplify_n, problem_letters letters) {
    const auto [a, r] = primes;
    const auto [x, y] = letters;
    const std::string x_outside = power(x, simplify_m / index);
    const std::string y_outside = power(y, simplify_n / index);
    const std::string left_inside = index == 2 ? times(x, y) : times(x, power(y, 2));
    return {.problem_text = root(index, times(int_power(a, index) * r, power(x, simplify_m), power(y, simplify_n))),
            .right = spaced_root_term(times(a, x_outside, y_outside), index, times(r, left_inside)),
            .wrong =
                {// primes swapped
                 spaced_root_term(times(r, x_outside, y_outside), index, times(a, left_inside)),
                 // a single x moved out
                 spaced_root_term(times(a, x, y_outside), index, times(r, power(x, simplify_m - 1), y)),
                 // primes swapped, and a single y moved out
                 spaced_root_term(times(r, x_outside, y), index, times(a, x, power(y, simplify_n - 1)))},
            .problem_params = {a, r, simplify_m, simplify_n}};
}

problem make_problem_simplify_square_root_with_variables(random_state& random, problem_letters letters) {
    for (;;) {
        const two_primes primes = draw_primes(random, 2);
        const int simplify_m = 2 * random_int(random, 2, 8) + 1;
        const int simplify_n = 2 * random_int(random, 2, 8) + 1;
        if (primes.differ() && simplify_m != simplify_n) {
            return root_of_monomial(2, primes, simplify_m, simplify_n, letters);
        }
    }
}

problem make_problem_simplify_cube_root_with_variables(random_state& random, problem_letters letters) {
    for (;;) {
        const two_primes primes = draw_primes(random, 3);
        const int simplify_m = 3 * random_int(random, 2, 6) + 1;
        const int simplify_n = 3 * random_int(random, 2, 5) + 2;
        if (primes.differ()) {
            return root_of_monomial(3, primes, simplify_m, simplify_n, letters);
        }
    }
}

/// With four different primes nothing cancels.
std::array<int, 4> draw_four_primes(random_state& random) {
    for (;;) {
        const auto [a, r] = draw_primes(random, 2);
        const auto [b, s] = draw_primes(random, 2);
        if (std::set{a, r, b, s}.size() == 4) {
            return {a, r, b, s};
        }
    }
}

/// sqrt(a²r / b²s) = a sqrt(r) / (b sqrt(s)) = a sqrt(rs) / (bs).
problem make_problem_simplify_radical_quotient(random_state& random) {
    const auto [a, r, b, s] = draw_four_primes(random);
    return {.problem_text = square_root_of_fraction(a * a * r, b * b * s),
            .right = fraction(root_term(a, r * s), b * s),
            .wrong = {fraction(root_term(a, r), root_term(b, s)),   // equal, but not rationalized
                      fraction(root_term(r, a * s), b * s),         // the numerator's primes swapped
                      fraction(root_term(r, a), root_term(s, b))},  // both pairs swapped
            .problem_params = {a, r, b, s}};
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_simplify_square_root, explain_simplify_square_root},
    {1, 1, make_problem_simplify_cube_root, explain_simplify_cube_root},
    {2, 2, make_problem_simplify_square_root_with_variables, explain_simplify_square_root_with_variables},
    {2, 3, make_problem_simplify_cube_root_with_variables, explain_simplify_cube_root_with_variables},
    {3, 4, make_problem_simplify_radical_quotient, explain_simplify_radical_quotient},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::simplifying_radicals
