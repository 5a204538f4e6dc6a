/*
 * Judges statements about expressions by numbers instead of algebra. Alternatives and the
 * equalities of a solution or help text all come down to `are_identical`, which evaluates both
 * sides under each sample valuation. False statements are collected as messages, while a formula
 * that cannot be read leaves as an exception.
 */
#include "tests/topics/judges/identities.h"

#include <algorithm>

#include "platform/code_page.h"
#include "tests/topics/judges/evaluator.h"

namespace drills {

std::string letters_of(const posed_problem& posed) {
    return {posed.letters.problem_variable, posed.letters.problem_second_variable};
}

bool are_identical(const std::string& a, const std::string& b, std::string_view letters) {
    return std::ranges::all_of(sample_valuations(letters), [&](const valuation& symbols) {
        // A formula without a value equals nothing, not even itself, so two such sides count as
        // different.
        return nearly_equal(evaluate(a, symbols), evaluate(b, symbols));
    });
}

bool has_same_value(const posed_problem& posed, const std::string& alternative) {
    const std::string letters = letters_of(posed);
    if (alternative == "not a real number") {
        return !has_value(evaluate(posed.problem_text, sample_valuations(letters).front()));
    }
    // "5 and -5" and "5 or -5" claim both values for the expression.
    const std::vector<std::string> claimed = formulas_in(alternative, letters);
    // The test for emptiness is needed because `all_of` is true for an empty list. "5 or -5" fails
    // because one expression cannot equal both.
    return !claimed.empty() && std::ranges::all_of(claimed, [&](const std::string& value) {
        return are_identical(posed.problem_text, value, letters);
    });
}

faults false_equalities(const line_list& lines, std::string_view letters) {
    faults found;
    for (const equality& stated : equalities_in(lines, letters)) {
        if (!are_identical(stated.left, stated.right, letters)) {
            found.push_back("false: " + to_utf8(stated.left + " = " + stated.right));
        }
    }
    return found;
}

faults check_identities(const posed_problem& posed, const line_list& solution) {
    faults found = false_equalities(solution, letters_of(posed));
    if (std::ranges::none_of(solution, says(posed.right()))) {
        found.push_back("the solution never comes to " + to_utf8(posed.right()));
    }
    return found;
}

faults check_example_identities(const line_list& help) {
    // Leaving out the first letter matches "Example" and "example" alike. If neither occurs, the
    // range is empty and nothing is reported.
    const line_list examples(std::ranges::find_if(help, says("xample")), help.end());
    return false_equalities(examples, "abxy");
}

}  // namespace drills
