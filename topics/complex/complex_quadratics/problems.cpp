#include "topics/complex/complex_quadratics/topic.h"
#include "topics/complex/text_formulas.h"

namespace drills::complex_quadratics {
namespace {

struct quadratic {
    int quadratic_a, quadratic_b;
};

quadratic draw_quadratic(random_state& random) {
    return {random_signed_int(random, 2, 9), random_int(random, 2, 9)};
}

std::string real_roots(int center, int offset) {
    return join("x = ", center + offset, ", x = ", center - offset);
}

/// `left_side` is (x + a)² + b² in some form, so the roots are -a ± bi.
problem with_conjugate_roots(const std::string& left_side, int a, int b) {
    return {.problem_text = join(left_side, " = 0"),
            .right = join("x = ", conjugate_pair(-a, b)),
            .wrong = {join("x = ", conjugate_pair(a, b)),  // a keeps its sign
                      real_roots(-a, b),                   // b² keeps its sign
                      real_roots(a, b)},                   // both do
            .problem_params = {a, b}};
}

/// ax² = -ab², so x = ±bi.
problem make_problem_pure_imaginary_roots(random_state& random) {
    const auto [a, b] = draw_quadratic(random);
    return {.problem_text = join(a, squared('x'), " = ", -a * b * b),
            .right = join(u8"±", b, 'i'),
            .wrong = {join(u8"±", b),  // i forgotten
                      join(b, 'i'),    // the second root forgotten
                      join(b)},        // both
            .problem_params = {a, b}};
}

problem make_problem_completed_square_complex_roots(random_state& random) {
    const auto [a, b] = draw_quadratic(random);
    return with_conjugate_roots(join(squared(parens('x', signed_term(a))), signed_term(b * b)), a, b);
}

/// The square multiplied out: x² + 2ax + (a² + b²).
problem make_problem_quadratic_formula_complex_roots(random_state& random) {
    const auto [a, b] = draw_quadratic(random);
    return with_conjugate_roots(monic_trinomial('x', 2 * a, a * a + b * b), a, b);
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_pure_imaginary_roots, explain_pure_imaginary_roots},
    {2, 1, make_problem_completed_square_complex_roots, explain_completed_square_complex_roots},
    {3, 2, make_problem_quadratic_formula_complex_roots, explain_quadratic_formula_complex_roots},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random);
}

}  // namespace drills::complex_quadratics
