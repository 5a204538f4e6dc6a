/*
 * Explains each root by raising a number back to the index, or by showing why no real number fits.
 * The stored index and positive base are enough to recompute the radicand, while the problem text
 * and the right answer bring in the minus signs. For negative radicands of a higher index, one
 * function covers both parities.
 */
#include "topics/lines.h"
#include "topics/radicals/finding_roots/topic.h"

namespace drills::finding_roots {
namespace {

/// Why b is a root: its n-th power is the radicand.
std::string since_power(int b, int n) {
    // A negative b needs parentheses, as in (-2)^5 = -32.
    return join(",  since  ", power(b < 0 ? parens(b) : join(b), n), " = ", int_power(b, n), ".");
}

text_line_record principal_root(int b, int n) {
    return formula_line(5, 3, root(n, int_power(b, n)), " = ", b, since_power(b, n));
}

line_list negative_square_is_not_real(const posed_problem& shown, int column) {
    const auto [n, c] = current_problem_params<2>(shown);
    // -c * c is -(c²), so c = 11 gives -121; it is the number under the root, whatever stands
    // before it.
    return worked_solution({
        formula_line(column, 3, shown.problem_text, "  is not a real number, since  ", -c * c,
                     "  is a negative number."),
    });
}

/// `value` is what the root comes to if its index is odd.
line_list higher_root_of_negative(const posed_problem& shown, const std::string& value) {
    const auto [n, b] = current_problem_params<2>(shown);
    // With an odd index the root of -(b^n) is -b; with an even one there is none. Both branches
    // give lines for rows 3 and 5, the first an empty one.
    if (n % 2 != 0) {
        return worked_solution({
            formula_line(5, 3, shown.problem_text, " = ", value, since_power(-b, n)),
            formula_line(5, 5, ""),
        });
    }
    return worked_solution({
        formula_line(5, 3, shown.problem_text, "  is not a real number, since ", -int_power(b, n), " is a negative"),
        formula_line(5, 5, "number and ", n, " is an even number."),
    });
}

}  // namespace

line_list explain_nth_root(const posed_problem& shown) {
    const auto [n, b] = current_problem_params<2>(shown);
    return worked_solution({principal_root(b, n)});
}

line_list explain_square_root(const posed_problem& shown) {
    return explain_nth_root(shown);
}

line_list explain_negated_square_root(const posed_problem& shown) {
    const auto [n, c] = current_problem_params<2>(shown);
    return worked_solution({
        principal_root(c, n),
        formula_line(5, 5, "Hence  ", shown.problem_text, " = ", shown.right(), "."),
    });
}

line_list explain_square_root_of_negative(const posed_problem& shown) {
    return negative_square_is_not_real(shown, 5);
}

line_list explain_negated_square_root_of_negative(const posed_problem& shown) {
    // Starts two columns further left, which is the width of the added "- ".
    return negative_square_is_not_real(shown, 3);
}

line_list explain_higher_root(const posed_problem& shown) {
    const auto [n, b] = current_problem_params<2>(shown);
    // For a negated root the reason still concerns b itself: minus the cube root of 27 is -3,
    // since 3³ = 27.
    return worked_solution({formula_line(5, 3, shown.problem_text, " = ", shown.right(), since_power(b, n))});
}

line_list explain_higher_root_of_negative(const posed_problem& shown) {
    return higher_root_of_negative(shown, shown.right());
}

line_list explain_negated_higher_root_of_negative(const posed_problem& shown) {
    const auto [n, b] = current_problem_params<2>(shown);
    // For b = 3 and an odd index this reads -(-3) = 3. It is built for even indices too, but not
    // used there.
    return higher_root_of_negative(shown, join("-", parens(-b), " = ", shown.right()));
}

}  // namespace drills::finding_roots
