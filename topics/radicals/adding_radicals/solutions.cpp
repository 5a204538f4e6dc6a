/*
 * Explains sums of radicals in two steps: perfect powers are factored out under the roots, then
 * like radicals are combined. The sums of like square roots differ only in their signs and share
 * one function, and all but the problem with letters go through the same two-row layout. The
 * numbers a, b and r are read by position from the problem's parameters.
 */
#include "topics/lines.h"
#include "topics/radicals/adding_radicals/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::adding_radicals {
namespace {

line_list simplify_and_combine(const posed_problem& shown, const std::string& factored, const auto&... simplified) {
    return worked_solution({
        formula_line(5, 3, shown.problem_text, " = ", factored, "      simplifying radicals"),
        formula_line(3, 5, "= ", simplified...),
    });
}

/// The signs, 1 or -1, are those before the problem's two radicals.
line_list like_square_roots(const posed_problem& shown, int first_sign, int second_sign) {
    // With the signs -1 and 1 and a = 3, b = 5, r = 2 the rows read - sqrt(3²·2) + sqrt(5²·2),
    // then -3 sqrt(2) + 5 sqrt(2) = 2 sqrt(2).
    const auto [a, b, r] = current_problem_params<3>(shown);
    const std::string factored = join(first_sign < 0 ? "- " : "", factored_root(2, a, r), ' ', sign_char(second_sign),
                                      ' ', factored_root(2, b, r));
    return simplify_and_combine(shown, factored, radical_binomial(root_term(first_sign * a, r), second_sign * b, r),
                                " = ", shown.right(), "                combining like radicals ");
}

}  // namespace

line_list explain_add_like_radicals(const posed_problem& shown) {
    return like_square_roots(shown, 1, 1);
}

line_list explain_add_like_radicals_negative_first(const posed_problem& shown) {
    return like_square_roots(shown, -1, 1);
}

line_list explain_subtract_like_radicals(const posed_problem& shown) {
    return like_square_roots(shown, 1, -1);
}

line_list explain_add_unlike_radicals(const posed_problem& shown) {
    const auto [a, b, r] = current_problem_params<3>(shown);
    // The generator puts r + 1 under the second root but stores only r, so the second radicand is
    // rebuilt here.
    return simplify_and_combine(shown, join(factored_root(2, a, r), " + ", factored_root(2, b, r + 1)), root_term(a, r),
                                " + ", root_term(b, r + 1), "     cannot be simplified further");
}

line_list explain_add_cube_roots(const posed_problem& shown) {
    const auto [a, b, r] = current_problem_params<3>(shown);
    // a and b can be negative, and the parentheses put the whole number under the cube: (-2)^3,
    // not -2^3. The blank given to signed_term keeps the root's index apart from b.
    return simplify_and_combine(shown, join(factored_root(3, parens(a), r), " + ", factored_root(3, parens(b), r)),
                                spaced_root_term(a, 3, r), signed_term(b, ' ', cube_root(r)), " = ", shown.right(),
                                "               combining like radicals");
}

line_list explain_add_radicals_with_variables(const posed_problem& shown) {
    const auto [a, b, r] = current_problem_params<3>(shown);
    const auto [x, y] = shown.letters;
    const std::string x_to_a = power(x, a);
    const std::string y_to_b = power(y, b);
    const std::string radicand = times(r, x, y);
    const std::string like_radical = root_term(times(x_to_a, y_to_b), radicand);
    // r³ is r²·r and y^(2b + 1) is (y^b)²·y, so r y^b leaves the first root; x^a leaves the second
    // in the same way. That makes r like radicals and one more, the r + 1 of the right answer.
    const line_list steps{
        formula_line(5, 2, shown.problem_text),
        formula_line(3, 4, "= ", x_to_a, factored_root(2, parens(r, y_to_b), radicand), " + ", y_to_b,
                     factored_root(2, parens(x_to_a), radicand), "          simplifying and"),
        formula_line(3, 6, "= ", r, like_radical, " + ", like_radical, "                  combining like radicals"),
        formula_line(3, 8, "= ", shown.right()),
    };
    return worked_solution(steps, 10);
}

}  // namespace drills::adding_radicals
