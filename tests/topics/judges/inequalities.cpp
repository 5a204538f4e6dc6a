/*
 * Judges quadratic inequalities, their claimed solutions and their worked steps by evaluating the
 * texts themselves. `inequality` answers questions about values and solution sets.
 * `worked_inequality` takes the roots from the answer and walks down the rows, checking formulas,
 * words and drawings against both. Rows must come in page order, because the test points and the
 * scale found in earlier rows are used by later ones. The functions at the end turn a solution or
 * help text into rows, find the answer and pass them on.
 */
#include "tests/topics/judges/inequalities.h"

#include "platform/code_page.h"
#include "tests/topics/judges/character_grid.h"
#include "tests/topics/judges/complex_numbers.h"

namespace drills {
namespace {

constexpr char at_most = '\xF3';
constexpr char at_least = '\xF2';
constexpr char cross = '\xC5';
constexpr char shading = '\xDC';
// The closing '\0' lets `find_first_of` take the array as a C string.
constexpr char relations[] = {'<', '>', at_most, at_least, '=', '\0'};

bool compares(double left, char relation, double right) {
    const bool allows_equality = relation != '<' && relation != '>';
    // With '=' unequal sides fail both branches, and equal sides pass. The comparison is exact,
    // without a tolerance.
    return left == right  ? allows_equality
           : left < right ? relation == '<' || relation == at_most
                          : relation == '>' || relation == at_least;
}

/// A whole number, and the columns that it is written in.
struct numeral {
    double value;
    std::size_t first;
    std::size_t last;
};

std::vector<numeral> numerals_in(const std::string& text) {
    std::vector<numeral> numerals;
    for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
        // A minus sign right before the digits belongs to the number, even where it means
        // subtraction: "5-2" gives 5 and -2. The columns then start at the sign.
        const std::size_t first = at > 0 && text[at - 1] == '-' ? at - 1 : at;
        std::size_t length = 0;
        const double value = std::stoi(text.substr(first), &length);
        at = first + length;
        numerals.push_back({value, first, at - 1});
    }
    return numerals;
}

std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    for (const numeral& written : numerals_in(text)) {
        numbers.push_back(written.value);
    }
    return numbers;
}

/// A quadratic inequality, known only by its text.
class inequality {
public:
    inequality(std::string text, char letter) : text_(std::move(text)), letter_(letter) {}

    char letter() const { return letter_; }

    double value_of(const std::string& formula, double x) const { return evaluate(formula, {{{letter_, x}}}).real(); }

    /// The left side of a statement less its right side.
    double difference(const std::string& statement, double x) const {
        // Cuts at the first relation, so it is meant for a statement with a single one.
        const std::size_t relation = statement.find_first_of(relations);
        return value_of(statement.substr(0, relation), x) - value_of(statement.substr(relation + 1), x);
    }

    double at(double x) const { return difference(text_, x); }
    // Three values fix a parabola: at(1) and at(-1) are a + b + c and a - b + c, and at(0) is c.
    // For x² - x - 6 they are -6, -4 and -6, so a is -5 + 6 = 1 and b is -1.
    double a() const { return (at(1) + at(-1)) / 2 - at(0); }
    double b() const { return (at(1) - at(-1)) / 2; }
    double discriminant() const { return b() * b() - 4 * a() * at(0); }

    /// Whether every link of a chain such as "1 < x < 3" holds.
    bool holds(const std::string& chain, double x) const {
        const std::size_t relation = chain.find_first_of(relations);
        // A single term is left after the last link, and there is nothing more to compare.
        if (relation == std::string::npos) {
            return true;
        }
        const std::string rest = chain.substr(relation + 1);
        // The middle term ends this link and starts the next. For "1 < x < 3" the first call
        // compares 1 with x and passes "x < 3" on.
        const double next = value_of(rest.substr(0, rest.find_first_of(relations)), x);
        return compares(value_of(chain.substr(0, relation), x), chain[relation], next) && holds(rest, x);
    }

    bool is_solved_by(double x) const { return holds(text_, x); }

    /// A parabola's sign is known from its vertex, from far away, and from where it is said to change.
    bool has_solution_set(const std::string& claim, const std::vector<double>& endpoints) const {
        // The vertex needs a square term, as a is the divisor. The far points stand for both ends
        // of the line, so the roots must lie well between them.
        std::vector<double> probes{-b() / (2 * a()), -1000, 1000};
        for (const double endpoint : endpoints) {
            // The endpoint itself tells "<" from "at most", and its neighbours show whether the
            // answer really changes there. For x² - x - 6 < 0, a claim that includes -2 and 3
            // fails exactly at those two.
            probes.insert(probes.end(), {endpoint - 1e-6, endpoint, endpoint + 1e-6});
        }
        const bool everything = claim == "all real numbers";
        const std::vector<std::string> parts = formulas_in(claim, {&letter_, 1});
        return std::ranges::all_of(probes, [&](double x) {
            const auto takes_in = [&](const std::string& part) { return holds(part, x); };
            // Parts are alternatives, so one that holds is enough. A claim without formulas takes
            // in no number and is right if no probe solves the inequality.
            return is_solved_by(x) == (everything || std::ranges::any_of(parts, takes_in));
        });
    }

private:
    std::string text_;
    char letter_;
};

/// Reads a worked inequality from top to bottom. The roots are taken from its answer, which is checked first.
class worked_inequality {
public:
    worked_inequality(inequality posed, const std::string& answer)
        : posed_(std::move(posed)), roots_(numbers_in(answer)), holds_everywhere_(answer == "all real numbers") {
        require(posed_.has_solution_set(answer, roots_), answer);
    }

    faults check(const line_list& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].text.ends_with(arrow_head)) {
                // The row under a drawing must hold its labels; `at` throws if the drawing is the
                // last row.
                check_number_line(rows[i].text, rows.at(i + 1).text);
            } else if (!contains(rows[i].text, "Answer:")) {
                check_formulas(rows[i].text);
                check_words(rows[i].text);
            }
        }
        // Can be judged only after the last row, when the announced points and the computed ones
        // are both complete. They must agree in order as well.
        require(tested_ == test_points_, "the points that are tested");
        require(number_lines_ == (roots_.empty() ? 0 : 2), "the number of number lines");
        return found_;
    }

private:
    void require(bool condition, const std::string& text) {
        if (!condition) {
            found_.push_back("wrong: " + to_utf8(text));
        }
    }

    void check_formulas(const std::string& row) {
        const char letter = posed_.letter();
        std::vector<equality> equations;
        for (const std::string& formula : formulas_in(row, {&letter, 1})) {
            const std::vector<std::string> sides = split(formula, "=");
            // A formula without the letter is arithmetic. One with the letter but no "=" must have
            // the posed inequality's solution set. Equations are gathered as steps if there are
            // roots, and are otherwise compared with the posed inequality.
            if (formula.find(letter) == std::string::npos) {
                check_arithmetic(formula);
            } else if (sides.size() == 1) {
                require(posed_.has_solution_set(formula, roots_), formula);
            } else if (!roots_.empty()) {
                equations.push_back({sides[0], sides[1]});
            } else if (!contains(row, "Substituting")) {
                // Two quadratics that agree at three points are the same, so these three values
                // are enough.
                for (const double x : {-1, 0, 1}) {
                    require(posed_.difference(formula, x) == posed_.at(x), formula);
                }
            }
        }
        append(found_, false_steps(equations, letter, {roots_.begin(), roots_.end()}));
    }

    /// What starts with a square is the discriminant, or else the left side at a test point.
    void check_arithmetic(const std::string& chain) {
        // No letter is left in the chain, so the 0 given for it has no effect.
        require(posed_.holds(chain, 0), chain);
        if (!chain.starts_with('(')) {
            return;
        }
        const double value = posed_.value_of(chain.substr(0, chain.find_first_of(relations)), 0);
        if (chain.find(dot_glyph) != std::string::npos) {
            // The dot of 4·a·c marks the discriminant. For x² + 2x + 5 it is 2² - 4·1·5 = -16, and
            // it has to be negative here.
            require(value == posed_.discriminant() && value < 0, chain);
        } else {
            // The first number in the chain is the point put in for the letter: "(-3)² - (-3) - 6
            // = 6 > 0" records -3, and its value must be that of the posed left side less its
            // right. With roots, the chain must also end in a comparison with 0.
            tested_.push_back(numbers_in(chain).front());
            require(value == posed_.at(tested_.back()) && (roots_.empty() || chain.ends_with(" 0")), chain);
        }
    }

    void check_words(const std::string& row) {
        // Skips "Step", a blank and one digit, so that the number of the step is not taken for a
        // root or a test point.
        const std::vector<double> numbers = numbers_in(row.substr(contains(row, "Step") ? row.find("Step") + 6 : 0));
        if (contains(row, "Plot numbers") || contains(row, "End points")) {
            require(numbers == roots_, row);
        }
        if (contains(row, "Test")) {
            test_points_ = numbers;
            // There must be one point in each of the three intervals. For roots -2 and 3, the
            // points -3, 0 and 4 would do.
            require(numbers.at(0) < roots_.at(0) && roots_[0] < numbers.at(1) && numbers[1] < roots_.at(1) &&
                        roots_[1] < numbers.at(2),
                    row);
        }
        if (contains(row, "belong")) {
            // One root speaks for both: the two sides are equal at each, so whether they belong
            // depends on the relation alone.
            require(contains(row, "do not belong") != posed_.is_solved_by(roots_.at(0)), row);
        }
        if (contains(row, "is a positive number")) {
            require(numbers.at(0) == posed_.at(0) && numbers[0] > 0, row);
            require(contains(row, "any real number is a solution") == holds_everywhere_, row);
        }
    }

    /// The first is the axis, whose marks fix the scale; the second is the graph, over the same labels.
    void check_number_line(const std::string& drawing, const std::string& labels) {
        if (++number_lines_ == 1) {
            // The scale must be read from the axis first, since both drawings turn columns into
            // numbers with it.
            read_scale(drawing, labels);
        }
        require(labels == axis_labels_, labels);
        const std::size_t left_end = drawing.find_last_of(' ') + 1;  // the shading of a ray may leave this one cell out
        // The last cell is the arrow head and is left out.
        for (std::size_t column = left_end + 1; column + 1 < drawing.size(); ++column) {
            const double x = number_at(column);
            const bool is_root = std::ranges::count(roots_, x) > 0;
            const char mark = drawing[column];
            if (number_lines_ == 1) {
                // Crosses must stand at the roots and nowhere else.
                require((mark == cross) == is_root, drawing);
            } else if (posed_.is_solved_by(x)) {
                require(mark == shading, drawing);
            } else {
                // A root that is no solution is drawn as an open circle; other numbers outside the
                // solution must stay unshaded.
                require(is_root ? mark == 'o' : mark != shading, drawing);
            }
        }
    }

    void read_scale(const std::string& axis, const std::string& labels) {
        axis_labels_ = labels;
        for (const numeral& label : numerals_in(labels)) {
            // The mark may stand over any column of its label: for "-2" in columns 10 and 11,
            // either will do. If there is no mark, "not found" is larger than any column and fails
            // the test.
            const std::size_t mark = axis.find_first_of({cross, 'o'}, label.first);
            require(mark <= label.last, labels);
            marked_[static_cast<double>(mark)] = label.value;
        }
        // The outermost marks define the scale, and those between must lie on it.
        for (const auto& [column, value] : marked_) {
            require(number_at(static_cast<std::size_t>(column)) == value, labels);
        }
    }

    double number_at(std::size_t column) const {
        const auto [first_column, first] = *marked_.begin();
        const auto [last_column, last] = *marked_.rbegin();
        // Interpolates between the outermost marks, so it relies on `read_scale` having stored two
        // different columns. With -2 at column 10 and 3 at column 30, column 14 is -2 + 4·5/20 =
        // -1.
        return first + (static_cast<double>(column) - first_column) * (last - first) / (last_column - first_column);
    }

    inequality posed_;
    std::vector<double> roots_;
    bool holds_everywhere_;
    /// Without roots, zero alone decides.
    std::vector<double> test_points_{0};
    std::vector<double> tested_;
    int number_lines_ = 0;
    std::string axis_labels_;
    /// The numbers on the axis, by their columns.
    std::map<double, double> marked_;
    faults found_;
};

}  // namespace

bool solves_inequality(const posed_problem& posed, const std::string& alternative) {
    return inequality(posed.problem_text, posed.letters.problem_variable)
        .has_solution_set(alternative, numbers_in(alternative));
}

faults check_inequality_steps(const posed_problem& posed, const line_list& solution) {
    const line_list rows = read_grid(solution);
    const auto answer = std::ranges::find_if(rows, says("Answer:"));
    // Stops here on a missing or different answer, because the checks of the rows take their roots
    // from it.
    if (answer == rows.end() || announced(*answer) != posed.right()) {
        return {"the solution never comes to " + to_utf8(posed.right())};
    }
    return worked_inequality({posed.problem_text, posed.letters.problem_variable}, posed.right()).check(rows);
}

faults check_inequality_help(const line_list& help) {
    const line_list rows = read_grid(help);
    faults found;
    for (auto example = rows.begin(); (example = std::find_if(example, rows.end(), says("xample:"))) != rows.end();) {
        const auto answer = std::find_if(example, rows.end(), [](const text_line_record& row) {
            return contains(row.text, "Answer:") || contains(row.text, "all real numbers.");
        });
        if (answer == rows.end()) {
            return {"an example has no answer"};
        }
        // Cuts the claim at the first full stop, so that the end of the sentence is not read as
        // part of it.
        const std::string claim = split(announced(*answer), ".").front();
        // The range stops before the answer's row, whose claim the constructor has already judged.
        // Help examples are taken to use the letter x.
        append(found, worked_inequality({announced(*example), 'x'}, claim).check({example, answer}));
        // Goes on from the answer, so that the search finds the next example and not the same one
        // again.
        example = answer;
    }
    return found;
}

}  // namespace drills
