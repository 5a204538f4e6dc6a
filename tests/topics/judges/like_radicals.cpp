/*
 * Judges sums of two square roots, both the offered answers and the worked solutions. An answer is
 * compared with the problem by value, unless it says that the radicals cannot be added; then the
 * two radicands are read from the text and stripped of their square factors. The radicals are
 * unlike if what remains differs. A solution with that outcome must hold no false equality and
 * must end in two unlike radicals with no square left to take out.
 */
#include "tests/topics/judges/like_radicals.h"

#include <algorithm>
#include <cmath>

#include "tests/topics/judges/evaluator.h"
#include "tests/topics/judges/identities.h"

namespace drills {
namespace {

constexpr std::string_view cannot_be_added = "cannot be added";

/// The radicands of a sum of two square roots of whole numbers.
std::array<long, 2> radicands_of(const std::string& sum) {
    // "√218√ + √275√" splits into "", "218", " + ", "275" and "": the leading 2 is the index, so
    // the radicands are 18 and 75. Coefficients fall into the parts between and are ignored.
    const std::vector<std::string> parts = split(sum, {&radical_mark, 1});
    if (parts.size() != 5 || !parts[1].starts_with('2') || !parts[3].starts_with('2')) {
        throw unreadable_formula("not a sum of two square roots");
    }
    return {std::lround(evaluate(parts[1].substr(1)).real()), std::lround(evaluate(parts[3].substr(1)).real())};
}

long without_squares(long radicand) {
    for (long factor = 2; factor * factor <= radicand; ++factor) {
        // A factor may go in more than once: 16 becomes 4, then 1. Likewise 72 becomes 18 by 2,
        // then 2 by 3.
        while (radicand % (factor * factor) == 0) {
            radicand /= factor * factor;
        }
    }
    return radicand;
}

bool has_unlike_radicals(const std::string& sum) {
    const auto [first, second] = radicands_of(sum);
    return without_squares(first) != without_squares(second);
}

bool is_simplified(const std::string& sum) {
    return has_unlike_radicals(sum) &&
           std::ranges::all_of(radicands_of(sum), [](long radicand) { return without_squares(radicand) == radicand; });
}

}  // namespace

bool is_sum_of_radicals(const posed_problem& posed, const std::string& alternative) {
    return alternative == cannot_be_added ? has_unlike_radicals(posed.problem_text)
                                          : has_same_value(posed, alternative);
}

faults check_sum_of_radicals(const posed_problem& posed, const line_list& solution) {
    if (posed.right() != cannot_be_added) {
        return check_identities(posed, solution);
    }
    faults found = false_equalities(solution, "");
    const std::vector<equality> steps = equalities_in(solution, "");
    // The last right side must itself be a sum of two square roots, or reading its radicands
    // throws.
    if (steps.empty() || !is_simplified(steps.back().right)) {
        found.emplace_back("the solution never comes to simplified, unlike radicals");
    }
    return found;
}

}  // namespace drills
