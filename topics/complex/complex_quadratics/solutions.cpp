/*
 * Writes the worked solutions for quadratic equations with the roots ±bi or -a ± bi, both rebuilt
 * from the two stored problem parameters. Each explainer sets its formulas at fixed columns and
 * rows, and solution_pages then adds the page marks. Overbars and fraction bars are rows of their
 * own, so a number below or above them has to keep its width.
 */
#include "topics/complex/complex_quadratics/topic.h"
#include "topics/complex/text_formulas.h"
#include "topics/complex/text_lines.h"

namespace drills::complex_quadratics {
namespace {

/// How a term is taken to the other side.
std::string removing(int term) {
    // The sign is moved into the verb: 9 gives "subtracting 9 from both sides", -3 gives "adding 3
    // to both sides".
    return term > 0 ? join("subtracting ", term, " from both sides") : join("adding ", -term, " to both sides");
}

}  // namespace

// For b = 3 the rows read x² = -9 and x = ±3i. The overbar is three characters wide, which -b²
// fits up to b = 9.
line_list explain_pure_imaginary_roots(const posed_problem& shown) {
    const auto [a, b] = current_problem_params<2>(shown);
    return solution_pages({
        plain_line(5, 1, "Dividing by ", a, ":"),
        plain_line(15, 3, u8"x² = ", -b * b),
        plain_line(5, 5, "Extracting the square root:"),
        plain_line(15, 6, "        ___       ______"),
        plain_line(15, 7, u8"x  =  ±√", right_aligned(3, -b * b), u8"  =  ±√", squared(b), u8"(-1)  =  ±", b, 'i'),
        see_textbook(5, 9),
    });
}

// With a = 3 and b = 2: (x + 3)² = -4, then x + 3 = ±2i, then x = -3 ± 2i. Each label names the
// step that leads to its row.
line_list explain_completed_square_complex_roots(const posed_problem& shown) {
    const auto [a, b] = current_problem_params<2>(shown);
    const std::string binomial = join('x', signed_term(a));
    return solution_pages({
        plain_line(5, 1, squared(parens(binomial)), " = ", -b * b),
        label_line(25, 1, removing(b * b)),
        plain_line(7, 3, binomial, u8" = ±", b, 'i'),
        label_line(25, 3, "extracting the square root"),
        plain_line(7, 5, "x = ", conjugate_pair(-a, b)),
        label_line(25, 5, removing(a)),
        see_textbook(5, 9),
    });
}

/// The coefficients are 1, 2a and a² + b², so the discriminant is -4b².
line_list explain_quadratic_formula_complex_roots(const posed_problem& shown) {
    const auto [a, b] = current_problem_params<2>(shown);
    // Used above both fraction bars; the fixed width keeps the radical under its overbar whether
    // -2a has one digit or two.
    const std::string negated_coefficient = right_aligned(3, -2 * a);
    const std::string discriminant =
        join(squared(parens(right_aligned(3, 2 * a))), " - ", dot_times(4, parens(1), parens(a * a + b * b)));
    // With a = 3 and b = 2 the constant is 13, the discriminant 36 - 52 = -16, and -6 ± 4i over 2
    // becomes -3 ± 2i.
    return solution_pages({
        plain_line(3, 0, u8"             ____________________"),
        plain_line(3, 1, u8"      ", negated_coefficient, u8" ± √", discriminant),
        plain_line(3, 2, u8"x  =  ───────────────────────────"),
        label_line(39, 2, "applying the quadratic formula"),
        plain_line(3, 3, u8"                2·(1)"),

        plain_line(6, 4, u8"          ____"),
        plain_line(6, 5, u8"   ", negated_coefficient, u8" ± √", right_aligned(4, -4 * b * b), "     ",
                   conjugate_pair(negated_coefficient, right_aligned(2, 2 * b))),
        plain_line(6, 6, u8"=  ───────────  =  ─────────  =  ", conjugate_pair(-a, b)),
        plain_line(6, 7, u8"        2              2"),
        see_textbook(5, 10),
    });
}

}  // namespace drills::complex_quadratics
