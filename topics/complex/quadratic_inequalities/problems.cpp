#include "topics/complex/quadratic_inequalities/topic.h"
#include "topics/complex/text_formulas.h"
#include "topics/draws.h"

namespace drills::quadratic_inequalities {
namespace {

constexpr const char* no_solution = "no solution";
constexpr const char* all_real_numbers = "all real numbers";

/// The two numbers that cut the number line of the letter v into three regions.
struct endpoints {
    char v;
    int left;
    int right;

    std::string interval(bool closed) const {
        const piece less = closed ? u8" ≤ " : u8" < ";
        return join(left, less, v, less, right);
    }

    std::string rays(bool closed) const {
        return join(v, closed ? u8" ≤ " : u8" < ", left, "  or  ", v, closed ? u8" ≥ " : u8" > ", right);
    }

    /// A parabola that opens upwards is negative between its roots and positive outside them.
    std::string solution_set(relation to_zero) const {
        return to_zero.is_greater() ? rays(to_zero.allows_equality()) : interval(to_zero.allows_equality());
    }
};

/// (v - a)² - b² has the roots a ± b; (v - a)² + b² has no real ones.
struct parabola {
    int root_center, root_offset;
};

relation draw_relation(random_state& random) {
    return {random_int(random, 0, 3)};
}

/// No root is 0, so the trinomial has all three terms.
parabola draw_parabola(random_state& random) {
    for (;;) {
        const int a = random_signed_int(random, 1, 9);
        const int b = random_int(random, 1, 5);
        if (std::abs(a) != b) {
            return {a, b};
        }
    }
}

/// The solution sets for the other three relations: the wrong regions, the endpoints misjudged, or both.
std::array<std::string, 3> for_other_relations(const endpoints& roots, relation posed) {
    const auto next = [&](int steps) { return roots.solution_set({(posed.index + steps) % 4}); };
    return {next(1), next(2), next(3)};
}

/// v² - 2av + `constant_term` compared with 0, as yet without its alternatives.
problem trinomial_inequality(char v, relation problem_relation, const parabola& drawn, int constant_term) {
    const auto [a, b] = drawn;
    const int linear_coefficient = -2 * a;
    return {.problem_text =
                join(monic_trinomial(v, linear_coefficient, constant_term), ' ', problem_relation.symbol(), " 0"),
            .problem_params = {problem_relation.index, linear_coefficient, constant_term, a, b}};
}

/// v² compared with c².
problem make_problem_square_inequality(random_state& random, problem_letters letters) {
    const relation problem_relation = draw_relation(random);
    const int square_bound = random_int(random, 1, 25);
    const endpoints roots{letters.problem_variable, -square_bound, square_bound};
    return {.problem_text = join(squared(roots.v), ' ', problem_relation.symbol(), ' ', square_bound * square_bound),
            .right = roots.solution_set(problem_relation),
            .wrong = for_other_relations(roots, problem_relation),
            .problem_params = {problem_relation.index, square_bound}};
}

problem make_problem_factorable_inequality(random_state& random, problem_letters letters) {
    const relation problem_relation = draw_relation(random);
    const auto [a, b] = draw_parabola(random);
    const endpoints roots{letters.problem_variable, a - b, a + b};
    problem made = trinomial_inequality(roots.v, problem_relation, {a, b}, a * a - b * b);
    made.right = roots.solution_set(problem_relation);
    made.wrong = for_other_relations(roots, problem_relation);
    return made;
}

/// One trinomial in three factors; the others are positive everywhere. The alternatives do not tell which it is.
problem make_problem_discriminant_inequality(random_state& random, problem_letters letters) {
    const bool factors = random_int(random, 1, 3) == 1;
    const relation problem_relation = draw_relation(random);
    const auto [a, b] = draw_parabola(random);
    const endpoints roots{letters.problem_variable, a - b, a + b};
    const std::string interval = roots.interval(problem_relation.allows_equality());
    const std::string rays = roots.rays(problem_relation.allows_equality());

    problem made = trinomial_inequality(roots.v, problem_relation, {a, b}, factors ? a * a - b * b : a * a + b * b);
    if (factors) {
        made.right = roots.solution_set(problem_relation);
        made.wrong = {no_solution, problem_relation.is_greater() ? interval : rays, all_real_numbers};
    } else if (problem_relation.is_greater()) {
        made.right = all_real_numbers;
        made.wrong = {no_solution, interval, rays};
    } else {
        made.right = no_solution;
        made.wrong = {interval, rays, all_real_numbers};
    }
    return made;
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_square_inequality, explain_square_inequality},
    {2, 1, make_problem_factorable_inequality, explain_factorable_inequality},
    {3, 2, make_problem_discriminant_inequality, explain_discriminant_inequality},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::quadratic_inequalities
