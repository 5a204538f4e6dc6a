#include "topics/complex/complex_numbers/topic.h"
#include "topics/complex/text_formulas.h"
#include "topics/draws.h"

namespace drills::complex_numbers {
namespace {

/// a + bi and c + di.
struct operands {
    int complex_a, complex_b, complex_c, complex_d;
};

/// No alternative may lack a part, and a sum's or a product's may not end in 1i. A quotient's wrong denominator,
/// c² - d², must be positive.
bool suits_level(const operands& drawn, int level) {
    const auto [a, b, c, d] = drawn;
    switch (level) {
        case 1:
            return a * a != c * c && combine_either_way(b, d);
        case 2:
            return std::abs(a * c) != std::abs(b * d) && combine_either_way(b * c, a * d);
        default:
            return std::abs(a * c) != std::abs(b * d) && b * c != a * d && c * c > d * d;
    }
}

operands draw_operands(random_state& random, int level) {
    for (;;) {
        const operands drawn{random_signed_int(random, 1, 7), random_signed_int(random, 2, 7),
                             random_signed_int(random, 1, 7), random_signed_int(random, 2, 7)};
        if (suits_level(drawn, level)) {
            return drawn;
        }
    }
}

std::string operation_text(const operands& drawn, const piece& operator_sign) {
    const auto [a, b, c, d] = drawn;
    return join(parens(complex_number(a, b)), operator_sign, parens(complex_number(c, d)));
}

/// (p + qi)/n as (p/n) + (q/n)i.
std::string divided_parts(int p, int q, int n) {
    return join(parens(format_reduced_fraction(p, n)), ' ', sign_char(q), ' ',
                parens(format_reduced_fraction(std::abs(q), n)), 'i');
}

/// (a + c) + (b + d)i
problem make_problem_complex_sum(const operands& drawn) {
    const auto [a, b, c, d] = drawn;
    return {.problem_text = operation_text(drawn, " + "),
            .right = complex_number(a + c, b + d),
            .wrong = {complex_number(a + c, b - d),   // imaginary parts subtracted
                      complex_number(a - c, b + d),   // real parts subtracted
                      complex_number(a - c, b - d)},  // both
            .problem_params = {a, b, c, d}};
}

/// (a - c) + (b - d)i
problem make_problem_complex_difference(const operands& drawn) {
    const auto [a, b, c, d] = drawn;
    return {.problem_text = operation_text(drawn, " - "),
            .right = complex_number(a - c, b - d),
            .wrong = {complex_number(a + c, b - d),   // real parts added
                      complex_number(a - c, b + d),   // imaginary parts added
                      complex_number(a + c, b + d)},  // both
            .problem_params = {a, b, c, d}};
}

/// ac + bci + adi + bdi² = (ac - bd) + (bc + ad)i
problem make_problem_complex_product(const operands& drawn) {
    const auto [a, b, c, d] = drawn;
    return {.problem_text = operation_text(drawn, dot_glyph),
            .right = complex_number(a * c - b * d, b * c + a * d),
            .wrong = {complex_number(a * c + b * d, b * c + a * d),   // i² taken for 1
                      complex_number(a * c - b * d, b * c - a * d),   // middle terms subtracted
                      complex_number(a * c + b * d, b * c - a * d)},  // both
            .problem_params = {a, b, c, d}};
}

/// Extended by the conjugate c - di, the quotient is ((ac + bd) + (bc - ad)i) / (c² + d²).
problem make_problem_complex_quotient(const operands& drawn) {
    const auto [a, b, c, d] = drawn;
    const int imaginary = b * c - a * d;
    return {.problem_text = operation_text(drawn, division_glyph),
            .right = divided_parts(a * c + b * d, imaginary, c * c + d * d),
            .wrong = {divided_parts(a * c - b * d, imaginary, c * c + d * d),   // i² taken for 1 in the numerator
                      divided_parts(a * c + b * d, imaginary, c * c - d * d),   // in the denominator
                      divided_parts(a * c - b * d, imaginary, c * c - d * d)},  // in both
            .problem_params = {a, b, c, d}};
}

enum operation { sum, difference, product, quotient };

struct operation_recipe {
    problem (*make_problem)(const operands&);
    explainer* explain;
};

constexpr operation_recipe recipes[] = {
    {make_problem_complex_sum, explain_complex_sum},
    {make_problem_complex_difference, explain_complex_difference},
    {make_problem_complex_product, explain_complex_product},
    {make_problem_complex_quotient, explain_complex_quotient},
};

int draw_operation(random_state& random, int level) {
    if (level == 1) {
        return random_int(random, sum, difference);
    }
    return level == 2 ? product : quotient;
}

}  // namespace

std::string format_reduced_fraction(int numerator, int denominator) {
    const int divisor = denominator < 0 ? -gcd(numerator, denominator) : gcd(numerator, denominator);
    return denominator == divisor ? join(numerator / divisor) : join(numerator / divisor, '/', denominator / divisor);
}

/// Unlike the other topics, this one draws a problem's type after its numbers.
problem_set build_problem_set(int level, random_state& random) {
    problem_set problems;
    for (posed_problem& posed : problems) {
        const int correct_answer = random_int(random, 0, choices_per_problem - 1);
        const operands drawn = draw_operands(random, level);
        const int problem_type = draw_operation(random, level);
        const operation_recipe& recipe = recipes[problem_type];
        posed = pose_problem(recipe.make_problem(drawn), correct_answer, problem_type, recipe.explain);
    }
    return problems;
}

}  // namespace drills::complex_numbers
