/*
 * Writes the worked solutions for quadratic inequalities. The explainers read the parameters in
 * the order in which the generator stored them, with the relation's index first, and describe the
 * left side by its text and its two roots. five_steps then collects the lines of the five steps,
 * which have fixed rows, and adds the page marks. A trinomial without real roots takes a separate
 * path, decided by its discriminant and the sign of its constant term.
 */
#include "topics/complex/quadratic_inequalities/topic.h"
#include "topics/complex/text_formulas.h"
#include "topics/complex/text_lines.h"

namespace drills::quadratic_inequalities {
namespace {

/// The graphs are in the order of the relations.
constexpr struct {
    // Drawn from column 5, so the marks for the two roots fall on columns 18 and 48 and the middle
    // one on column 33. The graphs keep the same positions.
    const char8_t* axis;
    // Indexed by relation: <, >, ≤, ≥. The less-than forms shade between the roots, the others
    // outside them; strict forms show the roots as open points, the rest shade over them.
    std::array<const char8_t*, 4> graphs;
} number_line_templates{
    u8"─────────────┼──────────────o──────────────┼─────────────►",
    {
        u8"─────────────o▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄o─────────────►",
        u8"▄▄▄▄▄▄▄▄▄▄▄▄▄o──────────────o──────────────o▄▄▄▄▄▄▄▄▄▄▄▄▄►",
        u8"─────────────▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄─────────────►",
        u8"▄▄▄▄▄▄▄▄▄▄▄▄▄▄──────────────o──────────────▄▄▄▄▄▄▄▄▄▄▄▄▄▄►",
    },
};

/// A left side with the real roots p < q.
struct factored_side {
    std::string text;
    int p;
    int q;
    /// Where p is written under a number line.
    int p_column;

    // The division truncates, so the roots must be at least 2 apart for the result to lie strictly
    // between them. The generated roots are a - b and a + b with b at least 1, so their sum is
    // even and the result is a itself.
    int middle() const { return (p + q) / 2; }
    // Equals x² - (p + q)x + pq, so the value agrees with the substitution printed beside it.
    int value_at(int x) const { return (x - p) * (x - q); }
};

text_line_record answer(int line, const posed_problem& shown) {
    return plain_line(5, line, "Answer:  ", shown.right());
}

/// The trinomial with x in its letter's place.
std::string substituted(int x, int linear_coefficient, int constant_term) {
    // A square compared with a number has no linear term; without this case the row would show a
    // term with the factor 0.
    const std::string linear_term = linear_coefficient == 0 ? "" : signed_term(linear_coefficient, parens(x));
    return join(squared(parens(x)), linear_term, signed_term(constant_term));
}

// Takes two rows, the drawing and the numbers under it. The columns 33 and 48 depend on the
// templates and have to change with them.
line_list number_line(int line, const char8_t* drawing, const factored_side& side) {
    return {
        plain_line(5, line, drawing),
        plain_line(side.p_column, line + 1, side.p),
        plain_line(33, line + 1, side.middle()),
        plain_line(48, line + 1, side.q),
    };
}

// A root enters its factor with the opposite sign: the roots 1 and 5 give (x - 1)·(x - 5) = 0, and
// -2 would give x + 2.
line_list factoring(char v, const factored_side& side) {
    const std::string first = join(v, signed_term(-side.p));
    const std::string second = join(v, signed_term(-side.q));
    return {
        plain_line(5, 3, "Step 2. Solving quadratic equation ", side.text, " = 0 by factoring:"),
        plain_line(12, 5, dot_times(parens(first), parens(second)), " = 0"),
        plain_line(12, 7, first, " = 0  or  ", second, " = 0"),
        plain_line(12, 9, v, " = ", side.p, ", ", v, " = ", side.q),
    };
}

line_list plotting(const factored_side& side) {
    return merged({plain_line(5, 13, "Step 3. Plot numbers ", side.p, " and ", side.q, " on a number line:")},
                  number_line(15, number_line_templates.axis, side));
}

/// One number from each region.
line_list testing(const factored_side& side) {
    // The value cannot be 0, because the tested numbers lie strictly inside the regions; two signs
    // are therefore enough. With the roots 1 and 5, the numbers 0, 3 and 6 give 5, -4 and 5.
    const auto test = [&side](int line, int x) {
        const int value = side.value_at(x);
        return plain_line(17, line, substituted(x, -(side.p + side.q), side.p * side.q), " = ", value,
                          value > 0 ? " > 0" : " < 0");
    };
    return {
        plain_line(5, 18, "Step 4. Testing numbers ", side.p - 1, ", ", side.middle(), ", and ", side.q + 1, ":"),
        test(20, side.p - 1),
        test(21, side.middle()),
        test(22, side.q + 1),
    };
}

line_list graphing(const factored_side& side, relation to_zero) {
    const line_list words{
        plain_line(5, 25, "Step 5. Graph the solution set:"),
        plain_line(5, 30, "Note, that endpoints ", to_zero.allows_equality() ? "belong" : "do not belong",
                   " to the solution set!"),
    };
    // The lookup is checked: an index outside 0 to 3 throws instead of reading past the array.
    const char8_t* graph = number_line_templates.graphs.at(static_cast<std::size_t>(to_zero.index));
    return merged(words, number_line(27, graph, side));
}

// The steps keep to separate rows: 1, 3 to 9, 13 to 16, 18 to 22 and 25 to 30, with the answer on
// row 33. A step that grows must not run into the next.
line_list five_steps(const posed_problem& shown, const std::string& step_1, const factored_side& side,
                     relation to_zero) {
    line_list lines{plain_line(5, 1, step_1), answer(33, shown)};
    for (const line_list& step :
         {factoring(shown.letters.problem_variable, side), plotting(side), testing(side), graphing(side, to_zero)}) {
        // The collected list is moved in and assigned back, which saves copying it for each step.
        lines = merged(std::move(lines), step);
    }
    return solution_pages(lines);
}

}  // namespace

line_list explain_square_inequality(const posed_problem& shown) {
    // The stored number is c, not its square: c = 3 stands for x² compared with 9, which step 1
    // turns into x² - 9 compared with 0.
    const auto [r, c] = current_problem_params<2>(shown);
    const relation to_zero{r};
    // The left root is negative, so it starts at column 17 to bring its first digit under the mark
    // at column 18.
    const factored_side side{join(squared(shown.letters.problem_variable), " - ", c * c), -c, c, 17};
    return five_steps(shown, join("Step 1.    ", side.text, ' ', to_zero.symbol(), " 0"), side, to_zero);
}

line_list explain_factorable_inequality(const posed_problem& shown) {
    const auto [r, linear_coefficient, constant_term, a, b] = current_problem_params<5>(shown);
    const std::string trinomial = monic_trinomial(shown.letters.problem_variable, linear_coefficient, constant_term);
    // Step 1 falls away because the problem is already posed against 0. With a = 3 and b = 2 the
    // trinomial is x² - 6x + 5 and the roots are 1 and 5.
    return five_steps(shown, "Step 1 is not applied.", {trinomial, a - b, a + b, 18}, relation{r});
}

/// Without real roots a trinomial has the same sign everywhere: that of its constant term.
line_list explain_discriminant_inequality(const posed_problem& shown) {
    const auto [r, linear_coefficient, constant_term, a, b] = current_problem_params<5>(shown);
    // The leading coefficient is 1. For a = 3 and b = 2 this is 36 - 20 = 16 with the constant a²
    // - b², and 36 - 52 = -16 with a² + b². It is not 0, since b is at least 1.
    const int discriminant = linear_coefficient * linear_coefficient - 4 * constant_term;
    if (discriminant > 0) {
        // Possible because both kinds of problem store the same five parameters in the same order.
        return explain_factorable_inequality(shown);
    }
    // The constant is a² + b² here, so it is positive and the trinomial is above 0 for any x.
    // Whether equality is allowed makes no difference: > and ≥ hold everywhere, < and ≤ nowhere.
    return solution_pages({
        plain_line(5, 2, "The discriminant of equation ",
                   monic_trinomial(shown.letters.problem_variable, linear_coefficient, constant_term), " = 0 is"),
        plain_line(15, 4, squared(parens(linear_coefficient)), " - ", dot_times(4, parens(1), parens(constant_term)),
                   " = ", discriminant),
        plain_line(5, 6, "Since the discriminant is a negative number, the quadratic"),
        plain_line(5, 8, "equation does not have real solutions."),

        plain_line(5, 13, "Let us substitute number zero in the trinomial:"),
        plain_line(15, 15, substituted(0, linear_coefficient, constant_term), " = ", constant_term),
        plain_line(5, 17, "Since ", constant_term, " is a positive number, ",
                   relation{r}.is_greater() ? "any real number is a solution" : "there are no real solutions"),
        plain_line(5, 19, "of the given inequality."),
        answer(21, shown),

        see_textbook(5, 28),
    });
}

}  // namespace drills::quadratic_inequalities
