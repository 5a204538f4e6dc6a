/*
 * Writes out the two steps of factoring by grouping for each problem type. An explainer reads the
 * numbers in the order its generator stored them and decides what comes out of each group;
 * by_grouping lays out the steps. It takes the common factor ready-made, so this must be what both
 * groups really leave.
 */
#include "topics/lines.h"
#include "topics/polynomials/factoring_by_grouping/topic.h"
#include "topics/polynomials/terms.h"

namespace drills::factoring_by_grouping {
namespace {

/// What is easily missed in taking this number out of the second group.
std::string warning_about(int coefficient) {
    // Tested before the sign, so that -1 gets the note on the factor; -3 gets the one on signs,
    // and 3 gets none.
    if (std::abs(coefficient) == 1) {
        return join(" (note factor ", coefficient, "!)");
    }
    return coefficient < 0 ? " (watch the signs!)" : "";
}

/// With `first` out of the first two terms and `second` out of the others, both groups leave `common`.
line_list by_grouping(const posed_problem& shown, const piece& first, const term& second, const std::string& common,
                      int column = 2) {
    return worked_solution({
        formula_line(column + 2, 1, shown.problem_text, " ="),
        plain_line(32, 2, "factoring each group", warning_about(second.coefficient)),
        plain_line(column, 3, "= ", first, common, signed_term(second.coefficient, second.variable_part, common), " ="),
        plain_line(32, 4, "factoring out the common factor"),
        plain_line(column, 5, "= ", shown.right()),
    });
}

/// `one` is 1 or -1.
line_list by_grouping_with_one(const posed_problem& shown, int one) {
    const auto [v, w] = shown.letters;
    const auto [a, b, c] = current_problem_params<3>(shown);
    // With a = 3, b = 5, c = -2 and `one` = -1, 15vw - 6v - 5w + 2 leaves (5w - 2) in both groups.
    return by_grouping(shown, times(a, v), one, binomial({b, w}, c));
}

}  // namespace

line_list explain_group_monic_quadratic(const posed_problem& shown) {
    const char v = shown.letters.problem_variable;
    const auto [a, b] = current_problem_params<2>(shown);
    // The generator puts b v before a v, so b stays in the common factor and a comes out: v^2 + 5v
    // + 3v + 15 = v(v + 5) + 3(v + 5).
    return by_grouping(shown, v, a, parens(v, signed_term(b)), 5);
}

line_list explain_group_quadratic_with_y(const posed_problem& shown) {
    const auto [v, w] = shown.letters;
    const auto [a, b, c] = current_problem_params<3>(shown);
    return by_grouping(shown, v, {a, w}, binomial({b, v}, c));
}

line_list explain_group_general_quadratic_with_y(const posed_problem& shown) {
    const auto [v, w] = shown.letters;
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    return by_grouping(shown, times(a, v), {b, w}, binomial({c, v}, d));
}

line_list explain_group_factor_plus_one(const posed_problem& shown) {
    return by_grouping_with_one(shown, 1);
}

line_list explain_group_factor_minus_one(const posed_problem& shown) {
    return by_grouping_with_one(shown, -1);
}

}  // namespace drills::factoring_by_grouping
