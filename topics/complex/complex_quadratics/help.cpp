/*
 * Supplies the help texts and recommendations for quadratic equations with complex roots, one of
 * each per level. The first two levels rest on the square root rule and share a frame that takes a
 * different example; the third shows the quadratic formula on a page layout of its own. The
 * examples have the same form as the problems posed at their level.
 */
#include "topics/advice.h"
#include "topics/complex/complex_quadratics/topic.h"
#include "topics/complex/text_lines.h"

namespace drills::complex_quadratics {
namespace {

line_list square_root_rule_with(const line_list& example) {
    const line_list rule{
        plain_line(1, 2, "For any nonnegative number a,"),
        reverse_line(1, 4, u8"                       _           _  "),
        reverse_line(1, 5, u8" if x² = -a, then x = √ai or x = -√ai "),
        reverse_line(1, 6, u8"                                      "),
        plain_line(1, 9, "or"),
        reverse_line(13, 9, u8"       _  "),
        reverse_line(13, 10, u8" x = ±√ai "),
        reverse_line(13, 11, u8"          "),

        plain_line(1, 16, "For example, solve equation"),
        see_textbook(1, 26),
    };
    return help_window_pages(merged(rule, example));
}

// The example is ax² = -ab² with a = -3 and b = 5: the right side is 3·25 = 75, and dividing by -3
// gives -25.
line_list pure_imaginary_roots() {
    return square_root_rule_with({
        plain_line(9, 18, u8"-3x² = 75"),
        plain_line(10, 20, u8"x² = -25"),
        label_line(21, 20, "dividing by -3"),
        plain_line(5, 21, u8"      ___"),
        plain_line(5, 22, u8"x = ±√-25 = ±5i"),
        plain_line(1, 24, u8"Answer:  ±5i"),
    });
}

// Here a = 2 and b = 4 in (x + a)² + b² = 0, so the roots are -a ± bi = -2 ± 4i.
line_list completed_square() {
    return square_root_rule_with({
        plain_line(3, 18, u8"(x + 2)² + 16 = 0"),
        plain_line(3, 20, u8"(x + 2)² = -16"),
        label_line(20, 20, "subtracting 16"),
        plain_line(4, 21, u8"          ___"),
        plain_line(4, 22, u8"x + 2 = ±√-16 = ±4i"),
        plain_line(4, 24, u8"x = -2 ± 4i"),
        label_line(20, 24, "subtracting 2"),
    });
}

// The example is (x - 2)² + 9 multiplied out. Its discriminant is 16 - 52 = -36, whose root 6i is
// halved along with the 4 to give 2 ± 3i.
line_list quadratic_formula() {
    return help_window_pages({
        plain_line(2, 1, "To solve a quadratic equation"),
        plain_line(11, 3, u8"ax² + bx + c = 0"),
        plain_line(2, 5, "substitute the values of a,b, and c"),
        plain_line(2, 6, "into the quadratic formula:"),
        reverse_line(9, 8, u8"           ________ "),
        reverse_line(9, 9, u8"     -b ± √b² - 4ac "),
        reverse_line(9, 10, u8" x = ────────────── "),
        reverse_line(9, 11, u8"           2a       "),
        reverse_line(9, 12, u8"                    "),

        plain_line(1, 16, u8"Example.   x² - 4x + 13 = 0"),
        plain_line(2, 17, u8"              ______________"),
        plain_line(2, 18, u8"     -(-4) ± √(-4)² - 4·1·13"),
        plain_line(2, 19, u8"x =  ───────────────────────"),
        plain_line(2, 20, u8"               2·1"),
        plain_line(2, 21, u8"          ___"),
        plain_line(2, 22, u8"     4 ± √-36     4 ± 6i"),
        plain_line(2, 23, u8"  =  ────────  =  ──────  =  2 ± 3i"),
        plain_line(2, 24, u8"        2           2"),
        plain_line(2, 26, u8"Answer:  x = 2 ± 3i"),
        see_textbook(1, 28),
    });
}

}  // namespace

per_level<line_list> help_pages() {
    return {pure_imaginary_roots(), completed_square(), quadratic_formula()};
}

per_level<screen_lines> topic_recommendations() {
    // Levels 1 and 2 share this advice, as both are solved by taking a square root.
    const screen_lines on_square_roots = study_textbook_and({
        {8, 12, "2. Practice in extracting the square roots"},
        {11, 13, "and watch the signs."},
    });
    const screen_lines on_the_formula = study_textbook_and({
        {8, 12, "2. Practice more in applying the square root formula."},
        {11, 13, "Use section THE QUADRATIC FORMULA of this program."},
        {8, 15, "3. Do not forget to simplify the result and write it"},
        {11, 16, "in  a + bi  form."},
    });
    return {on_square_roots, on_square_roots, on_the_formula};
}

}  // namespace drills::complex_quadratics
