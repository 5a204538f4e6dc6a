/*
 * Judges equations with radicals by evaluating both sides at chosen numbers, without any algebra
 * on the text. The solution set is found by trying a grid of numbers in the equation, and an
 * offered answer must name exactly that set. A worked solution is fed line by line, in order, to a
 * reader that remembers the last equation and the candidates still to be checked. Each new
 * equation is compared with the one before at sample points, in the way its remark calls for. The
 * help is cut into examples, and each goes through the same reader.
 */
#include "tests/topics/judges/radical_equations.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <span>
#include <utility>

#include "platform/code_page.h"
#include "tests/topics/judges/evaluator.h"

namespace drills {
namespace {

using number_set = std::set<double>;

/// An equation, read with x in the place of its unknown.
struct equation {
    std::string left;
    std::string right;

    // Needs an equals sign in the text, since `at(1)` throws without a second side. The text is
    // taken by value because the unknown is overwritten in it.
    equation(std::string text, char unknown) {
        std::ranges::replace(text, unknown, 'x');
        const std::vector<std::string> sides = split(text, "=");
        left = sides.at(0);
        right = sides.at(1);
    }

    number left_at(double x) const { return evaluate(left, {{{'x', x}}}); }
    number right_at(double x) const { return evaluate(right, {{{'x', x}}}); }
    number difference_at(double x) const { return left_at(x) - right_at(x); }
    bool holds_at(double x) const { return nearly_equal(left_at(x), right_at(x)); }
};

/// Tries every half and whole number up to well beyond any that is offered.
const number_set& solutions_of(const equation& given) {
    static std::map<std::string, number_set> searched;  // thousands of seeds pose the same equation
    // The key is built after the unknown has become x, so the same equation in another letter
    // finds the same entry.
    const auto [known, is_new] = searched.try_emplace(given.left + "=" + given.right);
    // Runs from -150 to 150 in steps of one half, and only for a new entry. A solution off this
    // grid is not found, so the problems must keep to it.
    for (int halves = -300; is_new && halves <= 300; ++halves) {
        if (given.holds_at(halves / 2.0)) {
            known->second.insert(halves / 2.0);
        }
    }
    // The reference stays good after later insertions, because a std::map does not move its
    // elements.
    return known->second;
}

double value_of(const std::string& formula) {
    return evaluate(formula).real();
}

bool names_solutions(const std::string& text, const equation& given) {
    if (contains(text, "no solution") || contains(text, "no real")) {
        return solutions_of(given).empty();
    }
    number_set named;
    // Takes what stands between the braces, so "{ 6, -2 }" gives 6 and -2; a text without an
    // opening brace makes `at(1)` throw. Order and repetition do not matter, as sets are compared.
    // The comparison is exact, which works because halves have exact doubles.
    for (const std::string& element : split(split(split(text, "{").at(1), "}").at(0), ",")) {
        named.insert(value_of(element));
    }
    return named == solutions_of(given);
}

/// Whether `holds` for three values of x at which all the radicals in the two equations are real.
bool for_any_x(const equation& before, const equation& after, const auto& holds) {
    int tried = 0;
    // The points -200.3, -181.3 and so on to 198.7 are never whole or half numbers, so they miss
    // the solutions that the grid search can find, where left - right would be zero.
    for (double x = -200.3; x < 200 && tried < 3; x += 19) {
        if (has_value(before.difference_at(x)) && has_value(after.difference_at(x))) {
            if (!holds(x)) {
                return false;
            }
            ++tried;
        }
    }
    // Fewer than three usable points count as a failure, so an equation that could hardly be
    // tested does not pass.
    return tried == 3;
}

/// `operation` done to each side of one equation gives the sides of the other.
bool follows_by(const equation& before, const equation& after, const auto& operation) {
    return for_any_x(before, after, [&](double x) {
        return nearly_equal(operation(before.left_at(x)), after.left_at(x)) &&
               nearly_equal(operation(before.right_at(x)), after.right_at(x));
    });
}

/// Moving terms across, and dividing by a number, change left - right by a constant factor only.
bool is_rearranged(const equation& before, const equation& after) {
    // Zero stands for "not yet known": the first point sets the factor and the later ones must
    // repeat it. From -2x + 21 = x² - 6x + 9 to x² - 4x - 12 = 0 the ratio is -1 at every point.
    number factor = 0;
    return for_any_x(before, after, [&](double x) {
        const number ratio = before.difference_at(x) / after.difference_at(x);
        factor = factor == 0.0 ? ratio : factor;
        return factor != 0.0 && nearly_equal(factor, ratio);
    });
}

/// Reads the solving of one equation, line by line.
class solving_reader {
public:
    solving_reader(const std::string& given, char unknown) : unknown_(unknown), given_(given, unknown), last_(given_) {}

    bool is_sound(const std::string& line) {
        // This comes first, because an answer line may hold formulas too. An answer is unsound
        // while any candidate is still unchecked, and it is compared with the given equation, not
        // the last one, so that false roots brought in by squaring are left out.
        if (contains(line, "Answer") || contains(line, "no real")) {
            is_answered_ = true;
            return unchecked_.empty() && names_solutions(line, given_);
        }
        std::vector<equation> equations;
        std::vector<double> numbers;
        // Numbers standing alone are kept for the remark or check they belong to, such as the 6 in
        // "Check 6:". A formula that has the unknown but no equals sign is passed over.
        for (const std::string& formula : formulas_in(line, {&unknown_, 1})) {
            if (contains(formula, "=")) {
                equations.emplace_back(formula, unknown_);
            } else if (!contains(formula, {&unknown_, 1})) {
                numbers.push_back(value_of(formula));
            }
        }
        if (equations.empty()) {
            return true;
        }
        // The left side of the first equation decides the kind of line: without x it is a check
        // with a number put in, x alone names candidates, and anything else is a step.
        if (!contains(equations[0].left, "x")) {
            return is_sound_check(line, equations[0], numbers);
        }
        return equations[0].left == "x" ? are_the_candidates(equations) : is_sound_step(line, equations[0], numbers);
    }

    bool is_answered() const { return is_answered_; }

private:
    bool is_sound_step(const std::string& line, const equation& after, const std::vector<double>& numbers) {
        // The new equation takes the place of the old one even if the step proves unsound, so the
        // next line is judged against what was last written.
        const equation before = std::exchange(last_, after);
        if (contains(line, "squaring")) {
            return follows_by(before, after, [](number side) { return side * side; });
        }
        if (contains(line, "dividing by")) {
            // The divisor is the first lone number in the line, and `at(0)` throws if the remark
            // names none.
            return follows_by(before, after, [&](number side) { return side / numbers.at(0); });
        }
        if (contains(line, "factoring")) {
            return follows_by(before, after, std::identity{});
        }
        // With no such remark, as with "simplifying", terms may have changed sides, so the sides
        // cannot be compared one by one.
        return is_rearranged(before, after);
    }

    bool are_the_candidates(const std::vector<equation>& values) {
        for (const equation& value : values) {
            unchecked_.push_back(value_of(value.right));
        }
        // Compared with the last equation, not the given one: (x - 6)(x + 2) = 0 must yield both 6
        // and -2, though -2 fails later. A candidate named twice passes here but is queued twice,
        // so it needs two checks.
        return number_set(unchecked_.begin(), unchecked_.end()) == solutions_of(last_);
    }

    /// The candidates are checked in their order; a check goes on until a line says how it came out.
    bool is_sound_check(const std::string& line, const equation& check, const std::vector<double>& numbers) {
        if (unchecked_.empty()) {
            return false;
        }
        const double x = unchecked_.front();
        // For 6 in √2-2x + 21√ = x - 3, the line "√2-12 + 21√ = 6 - 3" must give 3 on each side,
        // as the given equation does at 6.
        const bool is_substituted = (numbers.empty() || numbers[0] == x) &&
                                    nearly_equal(check.left_at(x), given_.left_at(x)) &&
                                    nearly_equal(check.right_at(x), given_.right_at(x));
        if (!line.ends_with('!')) {
            return is_substituted;
        }
        // Only a verdict finishes a candidate, so several lines may work on the same one. For -2
        // the sides are 5 and -5, so the line must end in "false!".
        unchecked_.pop_front();
        return is_substituted && line.ends_with(check.holds_at(x) ? "true!" : "false!");
    }

    char unknown_;
    // Must stay declared before `last_`, which is copied from it when the reader is built.
    equation given_;
    equation last_;
    std::deque<double> unchecked_;
    bool is_answered_ = false;
};

faults check_solving(const std::string& given, char unknown, std::span<const text_line_record> lines) {
    faults found;
    solving_reader reader(given, unknown);
    // Reading goes on after an unsound line, so one pass reports them all.
    for (const text_line_record& record : lines) {
        if (!reader.is_sound(record.text)) {
            found.push_back("unsound: " + to_utf8(record.text));
        }
    }
    if (!reader.is_answered()) {
        found.push_back("no answer to " + to_utf8(given));
    }
    return found;
}

}  // namespace

bool is_solution_set(const posed_problem& posed, const std::string& alternative) {
    return names_solutions(alternative, {posed.problem_text, posed.letters.problem_variable});
}

faults check_radical_equation(const posed_problem& posed, const line_list& solution) {
    return check_solving(posed.problem_text, posed.letters.problem_variable, solution);
}

faults check_example_radical_equations(const line_list& help) {
    // Leaving off the first letter matches both "Solve " and "solve ".
    const auto poses_equation = [](const text_line_record& record) { return contains(record.text, "olve "); };
    auto example = std::ranges::find_if(help, poses_equation);
    faults found = example == help.end() ? faults{"no example"} : faults{};
    while (example != help.end()) {
        // An example runs from the line after its equation to the next line that poses one, or to
        // the end of the help.
        const auto next = std::find_if(example + 1, help.end(), poses_equation);
        std::ranges::copy(check_solving(formulas_in(example->text, "x").at(0), 'x', {example + 1, next}),
                          std::back_inserter(found));
        example = next;
    }
    return found;
}

}  // namespace drills
