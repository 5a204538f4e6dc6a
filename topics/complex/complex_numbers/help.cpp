/*
 * Supplies the fixed texts of the topic, one help text and one set of recommendations per level.
 * Lines are placed by column and line number, not by their order in the list, so a new line needs
 * a free position of its own. The first two help texts share a closing note, while the one on
 * division brings its own.
 */
#include "topics/advice.h"
#include "topics/complex/complex_numbers/topic.h"
#include "topics/complex/text_lines.h"

namespace drills::complex_numbers {
namespace {

line_list more_examples() {
    return {plain_line(1, 26, "You can find more examples in your"), plain_line(1, 27, "textbook.")};
}

line_list adding_and_subtracting() {
    const line_list lines{
        plain_line(1, 1, "To add (or subtract) two complex"),
        plain_line(1, 2, "numbers, add (or subtract) their real"),
        plain_line(1, 3, "parts, and then add (or subtract)"),
        plain_line(1, 4, "their imaginary parts as follows:"),
        plain_line(3, 6, "  (a + bi) + (c + di)"),
        plain_line(3, 8, "=  (a + c) + (b + d)i"),
        plain_line(10, 10, "  (a + bi) - (c + di)"),
        plain_line(10, 12, "=  (a - c) + (b - d)i"),

        plain_line(1, 16, "For example,"),
        plain_line(4, 18, "   (-3 + 2i) + (5 - 7i)"),
        plain_line(4, 20, "=  (-3 + 5) + (2 - 7)i  =  2 - 5i"),
        plain_line(4, 22, "   (4 - i) - (3 + 5i)"),
        plain_line(4, 24, "=  (4 - 3) + (-1 - 5)i  =  1 - 6i"),
    };
    return help_window_pages(merged(lines, more_examples()));
}

// The example keeps i² as a factor until its third line, where -10·(-1) becomes +10 and joins the
// 12 to make 22; -20i and 6i make -14i.
line_list multiplying() {
    const line_list lines{
        plain_line(1, 2, "Two multiply two complex numbers"),
        plain_line(1, 4, "1.  Multiply them as you would two"),
        plain_line(5, 5, "binomials."),
        plain_line(1, 7, u8"2.  Replace  i²  by  -1."),
        plain_line(1, 9, "3.  Combine like terms and write the"),
        plain_line(5, 10, "result in  a + bi  form."),

        plain_line(1, 16, "For example,"),
        plain_line(3, 18, u8"   (4 + 2i)·(3 - 5i)"),
        plain_line(3, 20, u8"=  4·3 - 4·5i + 2·3i - 2·5·i²"),
        plain_line(3, 22, u8"=  12 - 20i + 6i - 10·(-1)"),
        plain_line(3, 24, u8"=  12 - 14i + 10  =  22 - 14i"),
    };
    return help_window_pages(merged(lines, more_examples()));
}

line_list dividing() {
    return help_window_pages({
        plain_line(1, 1, "To divide one complex number"),
        plain_line(1, 2, "by another"),
        plain_line(1, 4, "1.  Write the division as a fraction."),
        plain_line(1, 6, "2.  Multiply the numerator and"),
        plain_line(5, 7, "denominator by the conjugate"),
        plain_line(5, 8, "of the denominator."),
        plain_line(1, 10, "3.  Simplify and write the result in"),
        plain_line(5, 11, "a + bi  form."),
        plain_line(1, 13, "For example,"),

        plain_line(3, 16, u8"                         2 + 5i"),
        plain_line(3, 17, u8"   (2 + 5i)÷(3 - 2i)  =  ──────"),
        plain_line(3, 18, u8"                         3 - 2i"),

        plain_line(3, 20, u8"   (2 + 5i)·(3 + 2i)     -4 + 19i"),
        plain_line(3, 21, u8"=  ─────────────────  =  ────────"),
        plain_line(3, 22, u8"   (3 - 2i)·(3 + 2i)        13"),

        plain_line(3, 24, u8"      4   19"),
        plain_line(3, 25, u8"=  - ── + ── i  =  -4/13 + (19/13)i"),
        plain_line(3, 26, u8"     13   13"),
        see_textbook(1, 28),
    });
}

}  // namespace

// The order is that of the levels and has to match the operations drawn for them: sums and
// differences, products, quotients.
per_level<line_list> help_pages() {
    return {adding_and_subtracting(), multiplying(), dividing()};
}

// The textbook line takes row 10, so the lines given here start at row 12 and their numbering at
// 2.
per_level<screen_lines> topic_recommendations() {
    return {
        study_textbook_and({
            {8, 12, "2. Practice in reducing like terms. You can use section"},
            {11, 13, "SIMPLIFYING EXPRESSIONS of this program."},
        }),
        study_textbook_and({
            {8, 12, "2. Practice in multiplying binomials. You can use section"},
            {11, 13, "MULTIPLICATION OF POLINOMIALS of this program."},
        }),
        study_textbook_and({
            {8, 12, "2. Practice more in multiplication of complex numbers."},
            {8, 14, "3. Do not forget to simplify the result and write it"},
            {11, 15, "in  a + bi  form."},
        }),
    };
}

}  // namespace drills::complex_numbers
