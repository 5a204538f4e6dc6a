#include "topics/draws.h"
#include "topics/formulas.h"
#include "topics/radicals/adding_radicals/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::adding_radicals {
namespace {

/// Free of squares, so their square roots do not simplify.
constexpr std::array radicand_table{2, 3, 5, 6, 7, 10};

constexpr const char* cannot_be_added = "cannot be added";

/// a sqrt(r) and b sqrt(r), hidden as sqrt(a²r) and sqrt(b²r).
struct like_radicals {
    int add_a, add_b, add_r;
};

/// a and b are far enough apart that no alternative has the coefficient 0, 1 or -1.
like_radicals draw_like_radicals(random_state& random) {
    for (;;) {
        const int add_r = draw_entry(random, radicand_table);
        const int add_a = random_int(random, 2, 9);
        const int add_b = random_int(random, 2, 9);
        if (std::abs(add_a - add_b) >= 2) {
            return {add_a, add_b, add_r};
        }
    }
}

std::string hidden(int a, int r) {
    return square_root(a * a * r);
}

// In the next three a wrong coefficient takes a or b with the wrong sign, and "cannot be added" judges the radicals
// before simplifying them.

problem make_problem_add_like_radicals(random_state& random) {
    const auto [a, b, r] = draw_like_radicals(random);
    return {.problem_text = join(hidden(a, r), " + ", hidden(b, r)),
            .right = root_term(a + b, r),
            .wrong = {root_term(b - a, r), root_term(a - b, r), cannot_be_added},
            .problem_params = {a, b, r}};
}

problem make_problem_add_like_radicals_negative_first(random_state& random) {
    const auto [a, b, r] = draw_like_radicals(random);
    return {.problem_text = join("- ", hidden(a, r), " + ", hidden(b, r)),
            .right = root_term(b - a, r),
            .wrong = {root_term(a + b, r), root_term(a - b, r), cannot_be_added},
            .problem_params = {a, b, r}};
}

problem make_problem_subtract_like_radicals(random_state& random) {
    const auto [a, b, r] = draw_like_radicals(random);
    return {.problem_text = join(hidden(a, r), " - ", hidden(b, r)),
            .right = root_term(a - b, r),
            .wrong = {root_term(b - a, r), root_term(a + b, r), cannot_be_added},
            .problem_params = {a, b, r}};
}

/// a sqrt(r) + b sqrt(r + 1). The wrong alternatives combine the two as if they were alike.
problem make_problem_add_unlike_radicals(random_state& random) {
    for (;;) {
        const auto [a, b, r] = draw_like_radicals(random);
        if (r != 3 && r != 7) {  // sqrt(4) and sqrt(8) would simplify further
            return {.problem_text = join(hidden(a, r), " + ", hidden(b, r + 1)),
                    .right = cannot_be_added,
                    .wrong = {root_term(b - a, r), root_term(a - b, r), root_term(a + b, r)},
                    .problem_params = {a, b, r}};
        }
    }
}

/// cbrt(a³r) + cbrt(b³r) = (a + b) cbrt(r). The wrong alternatives take a, b or both with the wrong sign.
problem make_problem_add_cube_roots(random_state& random) {
    for (;;) {
        const int r = random_int(random, 2, 7);
        const int a = random_signed_int(random, 2, 5);
        const int b = random_signed_int(random, 2, 5);
        if (combine_either_way(a, b)) {
            const auto term = [r](int coefficient) { return spaced_root_term(coefficient, 3, r); };
            return {.problem_text = join(cube_root(a * a * a * r), " + ", cube_root(b * b * b * r)),
                    .right = term(a + b),
                    .wrong = {term(b - a), term(a - b), term(-a - b)},
                    .problem_params = {a, b, r}};
        }
    }
}

/// x^a sqrt(r³ x y^(2b + 1)) + y^b sqrt(r x^(2a + 1) y): r times and once x^a y^b sqrt(rxy).
problem make_problem_add_radicals_with_variables(random_state& random, problem_letters letters) {
    const auto [x, y] = letters;
    const int r = draw_entry(random, std::span(radicand_table).first(5));
    const int a = random_int(random, 2, 9);
    const int b = random_int(random, 2, 9);
    const std::string odd_power_of_y = power(y, 2 * b + 1);
    const std::string second_term = root_term(power(y, b), times(r, power(x, 2 * a + 1), y));
    const std::string like_radical = root_term(times(power(x, a), power(y, b)), times(r, x, y));
    return {.problem_text = join(root_term(power(x, a), times(r * r * r, x, odd_power_of_y)), " + ", second_term),
            .right = times(r + 1, like_radical),
            .wrong = {times(r, like_radical),                                             // the second term lost
                      root_term(times(r + 1, power(x, a)), times(r, x, odd_power_of_y)),  // equal, but not simplified
                      times(r, second_term)},                                             // both of these
            .problem_params = {a, b, r}};
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_add_like_radicals, explain_add_like_radicals},
    {1, 1, make_problem_add_like_radicals_negative_first, explain_add_like_radicals_negative_first},
    {1, 2, make_problem_subtract_like_radicals, explain_subtract_like_radicals},
    {1, 3, make_problem_add_unlike_radicals, explain_add_unlike_radicals},
    {2, 4, make_problem_add_cube_roots, explain_add_cube_roots},
    {3, 5, make_problem_add_radicals_with_variables, explain_add_radicals_with_variables},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::adding_radicals
