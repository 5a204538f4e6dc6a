#include "topics/draws.h"
#include "topics/formulas.h"
#include "topics/radicals/radical_equations/topic.h"

namespace drills::radical_equations {
namespace {

constexpr const char* no_solution = "no solution";

std::string solution_set(int first, const auto&... others) {
    return join("{ ", first, join(", ", others)..., " }");
}

/// For an equation whose squaring leaves one candidate: either it passes the check, or nothing does. The other two
/// alternatives offer `slips`.
problem with_one_candidate(std::string equation, int candidate, bool passes, std::array<int, 2> slips,
                           std::vector<int> problem_params) {
    const std::string accepted = solution_set(candidate);
    return {.problem_text = std::move(equation),
            .right = passes ? accepted : no_solution,
            .wrong = {passes ? no_solution : accepted, solution_set(slips[0]), solution_set(slips[1])},
            .problem_params = std::move(problem_params)};
}

/// sqrt(x + c) = d gives x = d² - c, unless d is negative. The slips give d², or both terms, the wrong sign.
problem make_problem_radical_equals_constant(random_state& random, problem_letters letters) {
    for (;;) {
        const int c = random_signed_int(random, 1, 19);
        const int d = random_signed_int(random, 1, 9);
        if (d * d != c) {
            return with_one_candidate(join(root_of_sum(letters.problem_variable, c), " = ", d), d * d - c, d > 0,
                                      {-d * d - c, -d * d + c}, {c, d});
        }
    }
}

/// The radicand is to have a constant term, and the quadratic equation two roots and a middle term.
std::array<int, 2> draw_halves_of_candidates(random_state& random) {
    for (;;) {
        const int c = random_signed_int(random, 1, 9);
        const int d = random_signed_int(random, 1, 9);
        if (c * c != d * d && c != 4 * d) {
            return {c, d};
        }
    }
}

/// sqrt(2dx + c² - 4cd) = x - c squares to (x - 2c)(x - 2d) = 0. A candidate passes the check unless it makes x - c
/// negative; the alternatives are the four ways to accept or reject the two.
problem make_problem_radical_equals_linear(random_state& random, problem_letters letters) {
    const char x = letters.problem_variable;
    const auto [c, d] = draw_halves_of_candidates(random);
    std::array<std::string, 4> sets{no_solution, solution_set(2 * d), solution_set(2 * c), solution_set(2 * c, 2 * d)};
    std::swap(sets[0], sets[(c > 0 ? 2U : 0U) + (2 * d >= c ? 1U : 0U)]);
    return {.problem_text = join(root_of_sum(times(2 * d, x), c * c - 4 * c * d), " = ", x, signed_term(-c)),
            .right = sets[0],
            .wrong = {sets[1], sets[2], sets[3]},
            .problem_params = {c, d}};
}

/// The candidate c, and d and e, which but for the sign of e are the values of the two radicals there.
struct two_radicals {
    int equation_c, equation_d, equation_e;
};

two_radicals draw_two_radicals(random_state& random) {
    for (;;) {
        const int c = random_signed_int(random, 1, 9);
        const int d = random_int(random, 1, 9);
        const int e = random_signed_int(random, 1, 9);
        const bool radicands_differ = d * d != e * e;
        const bool radicands_have_constants = d * d != c && e * e != c;
        if (radicands_differ && radicands_have_constants && c != d && c != e) {
            return {c, d, e};
        }
    }
}

/// sqrt(x + d² - c) = (d - e) + sqrt(x + e² - c) comes down to sqrt(x + e² - c) = e, so x = c unless e is negative. The
/// slips take the value of a radical for that of x.
problem make_problem_equation_with_two_radicals(random_state& random, problem_letters letters) {
    const char x = letters.problem_variable;
    const auto [c, d, e] = draw_two_radicals(random);
    const std::string equation = join(root_of_sum(x, d * d - c), " = ", d - e, " + ", root_of_sum(x, e * e - c));
    return with_one_candidate(equation, c, e > 0, {d, e}, {c, d, e});
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_radical_equals_constant, explain_radical_equals_constant},
    {2, 1, make_problem_radical_equals_linear, explain_radical_equals_linear},
    {3, 2, make_problem_equation_with_two_radicals, explain_equation_with_two_radicals},
};

}  // namespace

std::string root_of_sum(const piece& term, int k) {
    return square_root(join(term, signed_term(k)));
}

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::radical_equations
