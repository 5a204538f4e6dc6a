/*
 * Builds one help page per level for adding radicals, and the same advice for every level. Each
 * page merges two common rules and a textbook reference with its own examples, which therefore
 * have to keep to rows 4 to 10. The sums are written out by hand, so a changed number has to be
 * carried through the whole example.
 */
#include "topics/lines.h"
#include "topics/radicals/adding_radicals/topic.h"
#include "topics/radicals/radical_terms.h"

namespace drills::adding_radicals {
namespace {

line_list rules_with(const line_list& examples) {
    const line_list rules{
        plain_line(8, 1, "1. Simplify each radical."),
        plain_line(8, 3, "2. Combine like radicals."),
        see_textbook(1, 11),
    };
    return help_screens(merged(rules, examples));
}

// 18 is 3²·2 and 50 is 5²·2, so the coefficients add to 8; 72 and 75 leave sqrt(2) and sqrt(3),
// which are not alike.
line_list square_roots() {
    return rules_with({
        formula_line(1, 5, "For example, ", square_root(18), " + ", square_root(50), " = ", root_term(3, 2), " + ",
                     root_term(5, 2), " = ", root_term(8, 2)),
        formula_line(5, 7, square_root(72), " + ", square_root(75), " = ", root_term(6, 2), " + ", root_term(5, 3),
                     "  cannot be"),
        plain_line(1, 9, "simplified further."),
    });
}

// 24 is 2³·3 and 192 is 4³·3, hence 2 + 4 = 6.
line_list cube_roots() {
    return rules_with({
        plain_line(1, 5, "For example,"),
        formula_line(5, 7, cube_root(24), " + ", cube_root(192), " = ", factored_root(3, 2, 3), " + ",
                     factored_root(3, 4, 3)),
        formula_line(3, 9, "= ", dot_times(2, cube_root(3)), " + ", dot_times(4, cube_root(3)), " = ",
                     spaced_root_term(6, 3, 3)),
    });
}

line_list roots_of_monomials() {
    // Both terms reduce to this: 8xy^5 gives up 2y^2 and 2x^7y gives up x^3, leaving 2xy under
    // each root.
    const std::string like_radical = root_term("x^3^y^2^", "2xy");
    return rules_with({
        formula_line(1, 5, "For example,"),
        formula_line(5, 7, root_term("x^3^", "8xy^5^"), " + ", root_term("y^2^", "2x^7^y")),
        formula_line(3, 9, "= ", times(2, like_radical), " + ", like_radical, " = ", times(3, like_radical)),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {square_roots(), cube_roots(), roots_of_monomials()};
}

per_level<screen_lines> topic_recommendations() {
    return every_level<screen_lines>({
        {8, 11, "Study simplifying radicals in your textbook. Use section"},
        {8, 13, "SIMPLIFYING RADICALS in this program."},
        {8, 15, "Watch the signs!"},
    });
}

}  // namespace drills::adding_radicals
