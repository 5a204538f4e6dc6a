/*
 * Builds a help page for each level and advice common to them. The pages widen from roots of
 * positive numbers to square roots of either sign and then to higher roots, in step with the
 * problems each level draws. All values are written by hand, so radicand, index and root must be
 * changed together.
 */
#include "topics/lines.h"
#include "topics/radicals/finding_roots/topic.h"

namespace drills::finding_roots {
namespace {

// Only a > 0 is treated, since level 1 draws no negative radicand.
line_list principal_roots() {
    return help_screens({
        plain_line(1, 1, "If a > 0, and n is a natural number, then"),
        formula_line(1, 3, nth_root('a'), " = b, where b is a positive number"),
        formula_line(1, 5, "such that a = b^n^."),
        formula_line(1, 8, "For example,  ", root(4, 81), " = 3, since 81 = 3^4^."),
        see_textbook(1, 11),
    });
}

// A minus before the root only negates its value, while one under it leaves no real root; the
// examples with 25 and -121 set the two side by side.
line_list square_roots_and_signs() {
    return help_screens({
        formula_line(1, 1, "If a is a positive number, then ", square_root('a'), " is"),
        formula_line(1, 3, "a positive number b such that b^2^ = a."),
        formula_line(1, 5, "If a is a negative number, then ", square_root('a'), " is"),
        plain_line(1, 7, "not a real number."),
        plain_line(1, 9, "Examples:"),
        formula_line(10, 11, square_root(25), " = 5, since 25 = 5^2^,"),

        formula_line(7, 15, "- ", square_root(25), " = -5, since ", square_root(25), " = 5,"),
        formula_line(7, 17, square_root(-121), " is not a real number, since"),
        plain_line(1, 19, "-121 is a negative number."),
        see_textbook(1, 22),
    });
}

// Each rule has its example: 7³ = 343, (-2)^5 = -32, and no real number has the fourth power -625.
line_list higher_roots_and_signs() {
    return help_screens({
        plain_line(1, 1, "If a > 0, and n is a natural number, then"),
        formula_line(2, 3, nth_root('a'), " is a positive number."),
        plain_line(1, 5, "If a < 0, and n is an odd number, then"),
        formula_line(2, 7, nth_root('a'), " is a negative number."),
        plain_line(1, 9, "If a < 0, and n is an even number, then"),
        formula_line(2, 11, nth_root('a'), " is not a real number."),

        plain_line(1, 15, "For example,"),
        formula_line(13, 17, cube_root(343), " = 7,"),
        formula_line(13, 19, root(5, -32), " = -2,"),
        formula_line(13, 21, root(4, -625), " is not a real number."),
        see_textbook(1, 24),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    // The position in this list is the level, counted from 1.
    return {principal_roots(), square_roots_and_signs(), higher_roots_and_signs()};
}

per_level<screen_lines> topic_recommendations() {
    return every_level<screen_lines>({
        {8, 12, "Read this material in your textbook. Use tables of powers"},
        {8, 14, "and roots in the textbook."},
    });
}

}  // namespace drills::finding_roots
