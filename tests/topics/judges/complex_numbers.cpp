/*
 * Judges complex arithmetic and the solving of quadratic equations by evaluating both sides of
 * each printed equality. Pages are first read into rows and the rows into equalities. Arithmetic
 * must hold as it stands, whereas an equation in x is tested by putting in the roots that the last
 * step names. false_steps does this for both, and the labels that say what was done to an equation
 * are checked against the equations around them.
 */
#include "tests/topics/judges/complex_numbers.h"

#include <set>

#include "platform/code_page.h"
#include "tests/topics/judges/character_grid.h"

namespace drills {
namespace {

/// The rules speak of a, b, c and d; x has a value too, for comparing the sides of two equations.
valuation complex_symbols() {
    valuation symbols = sample_valuations("abcdx").front();
    symbols.complex_numbers = true;
    return symbols;
}

std::vector<equality> equalities_on(const line_list& rows) {
    return equalities_in(rows, "abcdix");
}

/// For how many of the two signs of ± an equality holds.
int signs_that_satisfy(const equality& stated, valuation symbols) {
    // An equality without ± scores 0 or 2, so a score of 1 means that the choice of sign matters.
    // The valuation is a copy, which leaves the caller's sign alone.
    int count = 0;
    for (const int sign : {1, -1}) {
        symbols.plus_minus = sign;
        count += nearly_equal(evaluate(stated.left, symbols), evaluate(stated.right, symbols)) ? 1 : 0;
    }
    return count;
}

bool is_identity(const equality& stated, const valuation& symbols = complex_symbols()) {
    return signs_that_satisfy(stated, symbols) == 2;
}

bool mentions(const equality& stated, char unknown) {
    return (stated.left + stated.right).find(unknown) != std::string::npos;
}

std::string fault(const std::string& complaint, const equality& stated) {
    return complaint + ": " + to_utf8(stated.left + " = " + stated.right);
}

faults false_identities(const std::vector<equality>& equalities) {
    // No roots are given, so an equality that mentions x is reported as false here.
    return false_steps(equalities, 'x', {}, complex_symbols());
}

/// The different numbers in "±5i", "x = 2 ± 3i" or "x = 5, x = -1".
std::vector<number> numbers_named(const std::string& answer) {
    std::vector<number> named;
    valuation symbols = complex_symbols();
    for (const std::string& part : split(answer, ",")) {
        for (const int sign : {1, -1}) {
            symbols.plus_minus = sign;
            // Drops "x =" where there is one. "2 ± 3i" then gives 2 + 3i and 2 - 3i, in that
            // order.
            const number value = evaluate(split(part, "=").back(), symbols);
            // A part without ± has the same value for both signs and must count once. Only the
            // number just before is compared.
            if (named.empty() || !nearly_equal(named.back(), value)) {
                named.push_back(value);
            }
        }
    }
    return named;
}

/// Whether `operation`, such as "- (16)", turns the left side of the equation before a line into that of the next one.
bool is_done_at(int line, const std::string& operation, const std::vector<equality>& steps) {
    std::string before;
    for (const equality& step : steps) {
        // The first equation at or below the label is the result of the operation, and the last
        // one above it is what the operation was done to. This needs the steps in the order of
        // their rows.
        if (mentions(step, 'x') && step.line >= line) {
            // With x at its sample value, "(x^2^ + 16)-(16)" must equal the new left side, "x^2^".
            return is_identity({before + operation, step.left});
        }
        // The parentheses make a division apply to the whole side and not just to its last term.
        before = mentions(step, 'x') ? "(" + step.left + ")" : before;
    }
    // A label with no equation after it counts as wrong.
    return false;
}

faults false_labels(const line_list& rows, const std::vector<equality>& steps) {
    faults found;
    for (const text_line_record& row : rows) {
        // The first letter is left out so that "Dividing" and "dividing" both match.
        for (const auto& [words, sign] : {std::pair{"subtracting", "-("}, {"adding", "+("}, {"ividing by", "/("}}) {
            const std::vector<std::string> around = split(row.text, words);
            // The first formula after the words is the operand; at() throws if there is none.
            if (around.size() > 1 && !is_done_at(row.line, sign + formulas_in(around[1], "").at(0) + ")", steps)) {
                found.push_back("not what was done: " + to_utf8(row.text));
            }
        }
    }
    return found;
}

faults check_solving(const line_list& rows) {
    const std::vector<equality> steps = equalities_on(rows);
    // The roots are taken from the last step, and all the steps are then held against them. With
    // no steps the index wraps round and at() throws, where back() would be undefined.
    const std::vector<number> roots = numbers_named(steps.at(steps.size() - 1).right);
    faults found = false_steps(steps, 'x', roots, complex_symbols());
    append(found, false_labels(rows, steps));
    if (roots.size() != 2) {
        found.push_back(fault("not two roots", steps.back()));
    }
    const auto answer = std::ranges::find_if(rows, says("Answer:"));
    // The order counts as well: the answer must name the same numbers in the same sequence.
    if (answer != rows.end() && numbers_named(announced(*answer)) != roots) {
        found.push_back(fault("the answer differs from", steps.back()));
    }
    return found;
}

}  // namespace

bool has_same_complex_value(const posed_problem& posed, const std::string& alternative) {
    return is_identity({posed.problem_text, alternative});
}

faults check_complex_arithmetic(const posed_problem& posed, const line_list& solution) {
    const line_list rows = read_grid(solution);
    const std::vector<equality> equalities = equalities_on(rows);
    faults found = false_identities(equalities);
    // Only the first left side is compared with the problem; the equalities after it have just
    // been checked one by one.
    if (!has_same_complex_value(posed, equalities.at(0).left)) {
        found.push_back(fault("does not start from the problem", equalities.front()));
    }
    // The two blanks keep a longer expression from matching by its end: "2 + 3i" has only one
    // blank before "3i".
    if (std::ranges::none_of(rows, [&](const auto& row) { return row.text.ends_with("  " + posed.right()); })) {
        found.push_back("the solution never comes to " + to_utf8(posed.right()));
    }
    return found;
}

faults check_complex_arithmetic_help(const line_list& help) {
    return false_identities(equalities_on(read_grid(help)));
}

bool names_both_roots(const posed_problem& posed, const std::string& alternative) {
    const std::vector<number> named = numbers_named(alternative);
    // A double root gives one number and is refused before the equation is tried.
    return named.size() == 2 &&
           false_steps(equalities_on({{.text = posed.problem_text}}), 'x', named, complex_symbols()).empty();
}

faults check_equation_steps(const posed_problem& posed, const line_list& solution) {
    line_list rows = read_grid(solution);
    // Row -1 lies above the page, so the problem itself becomes the equation that the first label
    // works on, and it is tested with the roots like the other steps.
    set_line_record(rows, {.line = -1, .text = posed.problem_text});
    faults found = check_solving(rows);
    // This compares the text and not the value, so the last step must be written just as the
    // alternative is.
    if (equalities_on(rows).back().right != split(posed.right(), "=").back()) {
        found.push_back("the solution does not end in " + to_utf8(posed.right()));
    }
    return found;
}

faults check_equation_help(const line_list& help) {
    const line_list rows = read_grid(help);
    const auto example = std::ranges::find_if(rows, says("xample"));
    // The rule and the example have different roots, so each part is judged by its own last step.
    faults found = check_solving({rows.begin(), example});
    append(found, check_solving({example, rows.end()}));
    return found;
}

faults false_steps(const std::vector<equality>& steps, char unknown, const std::vector<number>& roots,
                   const valuation& symbols) {
    faults found;
    std::map<int, std::set<std::size_t>> roots_kept_on_line;
    for (const equality& step : steps) {
        bool is_true = false;
        if (mentions(step, unknown)) {
            // The entry is made only for lines with an equation in the unknown, so plain
            // arithmetic is not accused of losing roots below.
            std::set<std::size_t>& kept = roots_kept_on_line[step.line];
            valuation with_root = symbols;
            for (std::size_t i = 0; i < roots.size(); ++i) {
                with_root.letters[unknown] = roots[i];
                // One sign is enough: for the root 2 + 3i, "x = 2 ± 3i" holds with plus and fails
                // with minus.
                if (signs_that_satisfy(step, with_root) > 0) {
                    kept.insert(i);
                    is_true = true;
                }
            }
        } else {
            is_true = is_identity(step, symbols);
        }
        if (!is_true) {
            found.push_back(fault("false", step));
        }
    }
    for (const auto& [line, kept] : roots_kept_on_line) {
        // Equations on one line share their set, so "x = 5" and "x = -1" side by side keep both
        // roots, while either alone loses one.
        if (kept.size() < roots.size()) {
            found.push_back("line " + std::to_string(line) + " loses a root");
        }
    }
    return found;
}

}  // namespace drills
