/*
 * Produces the help text and the study advice for the three levels. An example is a list of lines
 * with fixed row numbers; five_steps_with puts the general method above it and has the whole
 * divided into pages. Levels two and three share the trinomial x² - 5x + 4 and differ in the
 * relation, and so in the regions that make up the answer.
 */
#include "topics/complex/quadratic_inequalities/topic.h"
#include "topics/complex/text_lines.h"

namespace drills::quadratic_inequalities {
namespace {

// The method fills rows 1 to 16 and the examples begin at row 19. Row numbers are passed on as
// they stand, so a longer method means renumbering the examples.
line_list five_steps_with(const line_list& example) {
    const line_list method{
        plain_line(1, 1, "Step 1. Write each inequality in the form"),
        plain_line(14, 2, u8"ax² + bx + c < 0"),
        plain_line(4, 3, u8"(The < symbol could be >, ≥, or ≤.)"),
        plain_line(1, 5, u8"Step 2. Solve equation  ax² + bx + c = 0."),
        plain_line(1, 7, "Step 3. Use the solutions from Step 2 to"),
        plain_line(9, 8, "divide a number line into regions."),
        plain_line(1, 10, "Step 4. Choose a test point from each"),
        plain_line(9, 11, "region to find the solution set."),
        reverse_line(4, 13, " Do not forget to check if the end "),
        reverse_line(4, 14, " points belong to the solution set."),
        plain_line(1, 16, "Step 5. Graph the solution set."),
    };
    // The marks are placed for the size of tall_help, so the topic's layout has to show the help
    // in that same window.
    return help_window_pages(merged(method, example), tall_help);
}

// Step 1 is needed here because the right side is not yet 0. The test points -4, 0 and 4 give 12,
// -4 and 12, so the two outer regions are the answer; -2 and 2 stay out because the relation is
// strict.
line_list square_example() {
    return five_steps_with({
        plain_line(1, 19, u8"For example:     x² > 4"),
        plain_line(1, 21, u8"Step 1.   x² - 4 > 0"),
        plain_line(1, 23, u8"Step 2. Solving equation x² - 4 = 0:"),
        plain_line(7, 25, u8"(x + 2)·(x - 2) = 0"),
        reverse_line(31, 25, " factoring "),
        plain_line(9, 27, "x + 2 = 0  or  x - 2 = 0"),
        plain_line(15, 29, "x = -2, x = 2"),
        plain_line(1, 32, u8"Step 3.  ───o──o──┼──o──o──o──┼──o──o──►"),
        plain_line(1, 33, u8"           -4    -2     0     2     4"),

        plain_line(1, 37, "Step 4. Test points -4, 0, and 4:"),
        plain_line(2, 39, u8"(-4)² - 4 > 0, (0)² - 4 < 0, (4)² - 4 > 0"),
        plain_line(1, 41, "End points -2 and 2 do not belong to"),
        plain_line(1, 42, "the solution set."),
        plain_line(1, 44, u8"Step 5.  ─▄▄▄▄▄▄▄▄o─────o─────o▄▄▄▄▄▄▄▄►"),
        plain_line(1, 45, u8"           -4    -2     0     2     4"),
        plain_line(1, 48, "Answer:  x < -2  or  x > 2."),
    });
}

/// Up to the test points, the steps are the same whatever the relation.
line_list trinomial_example(const char8_t* relation_symbol, const line_list& conclusion) {
    // These steps end at row 41, so a conclusion has to start below it. At 0, 2 and 5 the
    // trinomial is 4, -2 and 4: positive outside the roots 1 and 4, negative between them.
    const line_list steps{
        plain_line(1, 19, u8"For example:     x² - 5x + 4 ", relation_symbol, " 0"),
        plain_line(1, 21, "Step 1 is not applied."),
        plain_line(1, 23, u8"Step 2. Solving equation x² - 5x + 4 = 0:"),
        plain_line(7, 25, u8"(x - 1)·(x - 4) = 0"),
        reverse_line(31, 25, " factoring "),
        plain_line(9, 27, "x - 1 = 0  or  x - 4 = 0"),
        plain_line(15, 29, "x = 1, x = 4"),
        plain_line(1, 32, u8"Step 3.  ───o────┼────o────o────┼────o──►"),
        plain_line(1, 33, u8"            0    1    2    3    4    5"),

        plain_line(1, 37, "Step 4. Test points 0, 2, and 5:"),
        plain_line(9, 39, u8"(0)² - 5(0) + 4 = 4 > 0"),
        plain_line(9, 40, u8"(2)² - 5(2) + 4 = -2 < 0"),
        plain_line(9, 41, u8"(5)² - 5(5) + 4 = 4 > 0"),
    };
    return five_steps_with(merged(steps, conclusion));
}

// With ≤ the negative region is wanted, the one of test point 2. The roots give exactly 0, which ≤
// allows, so the shading covers 1 and 4.
line_list interval_example() {
    const line_list conclusion{
        plain_line(1, 43, "End points 1 and 4 belong to"),
        plain_line(1, 44, "the solution set."),
        plain_line(1, 46, u8"Step 5.  ───o────▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄────o──►"),
        plain_line(1, 47, u8"            0    1    2    3    4    5"),
        plain_line(1, 50, u8"Answer:   1 ≤ x ≤ 4"),
    };
    return trinomial_example(u8"≤", conclusion);
}

// Starts at row 55 to follow a conclusion that ends at row 50. One test number is enough because a
// trinomial without real roots cannot change sign; x² + x + 1 is 1 at zero, hence positive
// everywhere.
line_list example_without_real_roots() {
    return {
        plain_line(1, 55, "If the equation of Step 2 has no real"),
        plain_line(1, 56, "solutions, then either every real number"),
        plain_line(1, 57, "satisfies the inequality, or none does."),
        plain_line(1, 58, "To find out which is the case, substitute"),
        plain_line(1, 59, "any one number, for instance zero, in the"),
        plain_line(1, 60, "inequality."),
        plain_line(1, 62, u8"Example:     x² + x + 1 > 0"),
        plain_line(1, 64, "The discriminant is a negative number:"),
        plain_line(14, 65, u8"(1)² - 4·1·1 = -3"),
        plain_line(1, 66, "Substituting x = 0 gives a true statement:"),
        plain_line(14, 67, u8"(0)² + 0 + 1 > 0"),
        plain_line(1, 68, "Therefore the solution set is the set of"),
        reverse_line(1, 69, " all real numbers. "),
    };
}

// With > the regions of test points 0 and 5 are wanted, and the strict relation leaves 1 and 4 as
// open points.
line_list rays_example_and_special_case() {
    const line_list conclusion{
        plain_line(1, 43, "End points 1 and 4 do not belong to"),
        plain_line(1, 44, "the solution set."),
        plain_line(1, 46, u8"Step 5.  ▄▄▄▄▄▄▄▄o────o────o────o▄▄▄▄▄▄▄▄►"),
        plain_line(1, 47, u8"            0    1    2    3    4    5"),
        plain_line(1, 50, "Answer:   x < 1  or  x > 4"),
    };
    // The special case joins the conclusion before the pages are marked. Paged separately, the
    // first part would get an "end..." of its own in the middle of the text.
    return trinomial_example(u8">", merged(conclusion, example_without_real_roots()));
}

}  // namespace

// Ordered by level, in step with the problem recipes: a square against a number, a trinomial that
// factors, and one that may have no real roots.
per_level<line_list> help_pages() {
    return {square_example(), interval_example(), rays_example_and_special_case()};
}

per_level<screen_lines> topic_recommendations() {
    const screen_lines on_the_method{
        {8, 10, "1. Study this material in your textbook. It is important to"},
        {8, 11, "   understand the relationship between the roots of the"},
        {8, 12, "   trinomial, test points and the solution set."},
        {8, 14, "2. Do not forget to check if the endpoints of a solution"},
        {8, 15, "   set belong to it."},
        {8, 17, "3. Review topics LINEAR INEQUALITIES IN ONE VARIABLE and"},
        {8, 18, "   COMPOUND INEQUALITIES."},
    };
    // Continuation lines start at column 11 here, which gives the same indent as column 8 with
    // three leading blanks in the list above.
    const screen_lines on_special_cases{
        {8, 9, "1. Study special cases when the trinomial does not have"},
        {11, 10, "real solutions."},
        {8, 12, "2. Review COMPOUND INEQUALITIES."},
        {8, 14, "3. Do not forget to check if the endpoints of a solution"},
        {11, 15, "set belong to it."},
    };
    return {on_the_method, on_the_method, on_special_cases};
}

}  // namespace drills::quadratic_inequalities
