/*
 * Writes the worked solutions for the four operations, starting from the numbers a, b, c and d
 * kept in the problem. Intermediate steps are computed afresh from these, while the final result
 * is the problem's own right answer, so the two must follow the same formulas. Sums and
 * differences share one layout; products and quotients have their own.
 */
#include "topics/complex/complex_numbers/topic.h"
#include "topics/complex/text_formulas.h"
#include "topics/complex/text_lines.h"

namespace drills::complex_numbers {
namespace {

/// `sign` is 1 to add the second number and -1 to subtract it.
line_list part_by_part(const posed_problem& shown, const char* doing, int sign, const std::string& result) {
    // The parameters come back in the order in which the problem stored them. The sign is
    // multiplied into c and d, so subtracting c = -5 shows as adding 5.
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    return solution_pages({
        plain_line(5, 1, doing, " real and imaginary parts:"),
        plain_line(13, 3, shown.problem_text),
        plain_line(10, 5, "=  ", parens(a, signed_term(sign * c)), " + ", parens(b, signed_term(sign * d)), 'i'),
        plain_line(10, 7, "=  ", result),
        see_textbook(5, 9),
    });
}

/// A number as wide as any other, with or without a minus.
std::string aligned(int real, int imaginary) {
    // Two places are enough for the real part, since the operands have one digit and perhaps a
    // minus.
    return complex_number(right_aligned(2, real), imaginary);
}

/// (a + bi)(c - di) = ac - adi + bci + bd
std::string times_conjugate_expanded(int a, int b, int c, int d) {
    // The last term is +bd because -bd·i² = bd. For 2, 5, 3, 2 the terms are 6, -4i, 15i and 10.
    // Sign and size of the second term are written apart to keep its width fixed.
    return join(right_aligned(3, a * c), ' ', sign_char(-a * d), ' ', right_aligned(2, std::abs(a * d)), 'i',
                signed_term(b * c, 'i'), signed_term(b * d));
}

}  // namespace

line_list explain_complex_sum(const posed_problem& shown) {
    return part_by_part(shown, "Adding", 1, shown.right());
}

line_list explain_complex_difference(const posed_problem& shown) {
    return part_by_part(shown, "Subtracting", -1, join(shown.right(), ' '));
}

line_list explain_complex_product(const posed_problem& shown) {
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    // Both lines of the expansion open with these terms; only the last one changes, from bd·i² to
    // -bd. For (4 + 2i)·(3 - 5i) they are 12, 6i and -20i, then -10i² turns into +10, giving 22 -
    // 14i.
    const std::string first_three_terms = join(a * c, signed_term(b * c, 'i'), signed_term(a * d, 'i'));
    return solution_pages({
        plain_line(5, 1, "Multiplying as binomials:"),
        plain_line(10, 3, shown.problem_text, "  =  ", first_three_terms, signed_term(b * d, squared('i'))),
        plain_line(7, 5, "=  ", first_three_terms, signed_term(-b * d)),
        label_line(35, 5, u8"remember:  i² = -1"),
        plain_line(7, 7, "=  ", shown.right(), ' '),
        see_textbook(5, 9),
    });
}

line_list explain_complex_quotient(const posed_problem& shown) {
    const auto [a, b, c, d] = current_problem_params<4>(shown);
    // The same conjugate goes above and below the bar, so the value of the fraction stays
    // unchanged.
    const std::string conjugate = parens(aligned(c, -d));
    // Expanding the denominator as (c, d, c, d) makes the middle terms cancel, leaving c² + d².
    // The last fraction is not reduced, unlike the answer beside it: (2 + 5i)÷(3 + 2i) ends in 16
    // + 11i over 13, and the answer splits that into 16/13 and 11/13.
    return solution_pages({
        plain_line(8, 2, aligned(a, b)),
        plain_line(8, 3, u8"───────"),
        label_line(25, 3, "writing the division as a fraction"),
        plain_line(8, 4, aligned(c, d)),

        plain_line(8, 7, dot_times(parens(aligned(a, b)), conjugate)),
        plain_line(5, 8, u8"=  ───────────────────"),
        label_line(35, 8, "multiplying by the conjugate"),
        plain_line(8, 9, dot_times(parens(aligned(c, d)), conjugate)),

        plain_line(5, 13, "   ", times_conjugate_expanded(a, b, c, d)),
        plain_line(5, 14, u8"=  ────────────────────"),
        label_line(35, 14, "multiplying"),
        plain_line(5, 15, "   ", times_conjugate_expanded(c, d, c, d)),

        plain_line(5, 17, "   ", complex_number(right_aligned(3, a * c + b * d), b * c - a * d)),
        plain_line(5, 18, u8"=  ─────────"),
        label_line(35, 18, "Answer:  ", shown.right()),
        plain_line(5, 19, "       ", c * c + d * d),
        see_textbook(5, 21),
    });
}

}  // namespace drills::complex_numbers
