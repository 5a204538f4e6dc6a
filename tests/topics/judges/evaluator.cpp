/*
 * Computes the value of a formula written in marked-up code page text, by recursive descent.
 * `evaluate` builds a `reader`, whose sum, product, power and atom levels call one another and
 * each consume characters from the front of one shared view, so the calls must follow the order of
 * the text. What stands between two equal marks is cut out and passed to `evaluate` again, with
 * the same symbols. Failure to read throws; a missing real value travels on as NaN until
 * `has_value` or `nearly_equal` looks at it. Sampling and splitting serve callers that compare
 * whole texts.
 */
#include "tests/topics/judges/evaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "display/markup.h"
#include "platform/code_page.h"

namespace drills {
namespace {

constexpr char plus_minus_sign = '\xF1';
constexpr char superscript_two = '\xFD';
constexpr double tolerance = 1e-9;

bool is_whole(double value) {
    return std::abs(value - std::round(value)) < tolerance;
}

/// With the exponent p/q in lowest terms, a negative base has a real power only if q is odd.
number real_power(double base, double exponent) {
    if (base >= 0) {
        return std::pow(base, exponent);
    }
    // The first odd q that makes the exponent whole gives p as the product, and the parity of p
    // gives the sign. For -27 to the power 2/3, q is 3 and p is 2, so the result is +9. For 1/2 no
    // odd q fits, and the loop runs out into NaN.
    for (int q = 1; q < 100; q += 2) {
        if (is_whole(exponent * q)) {
            return (std::lround(exponent * q) % 2 == 0 ? 1 : -1) * std::pow(-base, exponent);
        }
    }
    return std::nan("");
}

class reader {
public:
    reader(std::string_view formula, const valuation& symbols) : whole_(formula), rest_(formula), symbols_(symbols) {}

    number read_all() {
        const number value = read_sum();
        // Text left over is an error. In "2 3" the product ends after the 2, because a digit does
        // not count as a factor that follows.
        if (peek() != '\0') {
            give_up();
        }
        return value;
    }

private:
    [[noreturn]] void give_up() const {
        throw unreadable_formula("cannot read \"" + to_utf8(whole_) + "\" at \"" + to_utf8(rest_) + "\"");
    }

    char peek() {
        // Blanks are dropped for good, even when the caller takes nothing. The minimum turns "not
        // found" into the whole length, so that a rest of blanks becomes empty and gives the end
        // sign '\0'.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return rest_.empty() ? '\0' : rest_.front();
    }

    bool take(char wanted) {
        const bool found = peek() == wanted;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    /// 0 if there is none.
    int take_sign() { return take('+') ? 1 : take('-') ? -1 : take(plus_minus_sign) ? symbols_.plus_minus : 0; }

    int take_digit() {
        // Unlike `peek`, this does not skip blanks, so the digits of one number must touch.
        if (rest_.empty() || std::isdigit(static_cast<unsigned char>(rest_.front())) == 0) {
            return -1;
        }
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    number read_up_to(char mark) {
        // The nearest equal mark closes, so a mark cannot hold another pair of its own kind. The
        // inner reader must use up all that is inside, and an empty inside throws.
        const std::size_t end = rest_.find(mark);
        if (end == std::string_view::npos) {
            give_up();
        }
        const std::string_view inside = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return evaluate(inside, symbols_);
    }

    number read_sum() {
        const int first_sign = take_sign();
        // The leading sign applies to the whole first product, after its powers: "-27^2/3^" is
        // -(27^2/3^) = -9. No level below takes a sign, so "1 + -2" is refused.
        number sum = (first_sign < 0 ? -1.0 : 1.0) * read_product();
        for (int sign = take_sign(); sign != 0; sign = take_sign()) {
            sum += number(sign) * read_product();
        }
        return sum;
    }

    /// A number needs an operator before it; anything else may simply stand beside the factor before.
    bool factor_follows() {
        const char next = peek();
        return std::islower(static_cast<unsigned char>(next)) != 0 || next == '(' || next == '[' ||
               next == radical_mark || next == fraction_mark || next == radical_fraction_mark;
    }

    number read_product() {
        for (number product = read_power();;) {
            // Works from left to right with equal rank for all factors, so 1/2x is read as (1/2)x.
            if (take('/') || take(division_glyph)) {
                product /= read_power();
            } else if (take(dot_glyph) || factor_follows()) {
                product *= read_power();
            } else {
                return product;
            }
        }
    }

    number read_power() {
        const number base = read_atom();
        if (take(superscript_two)) {
            // Multiplying instead of calling `pow` makes i² exactly -1.
            return base * base;
        }
        return take(superscript_mark) ? raise(base, read_up_to(superscript_mark).real()) : base;
    }

    number raise(number base, double exponent) const {
        if (!symbols_.complex_numbers) {
            return real_power(base.real(), exponent);
        }
        return std::pow(number(base.real(), base.imag() + 0.0), exponent);  // no negative zero: the root of -1 is i
    }

    number read_fraction(char mark) {
        // The numerator needs a statement of its own, since C++ does not fix which operand of a
        // division is evaluated first.
        const number numerator = read_up_to(mark);
        return numerator / read_up_to(mark);
    }

    number read_group(char closing) {
        const number inside = read_sum();
        if (!take(closing)) {
            give_up();
        }
        return inside;
    }

    number read_root(char mark) {
        // The index is the single digit right after the mark: "√24√" is the square root of 4. A
        // missing index comes back as -1 and is refused along with 0 and 1.
        const double index = take_digit();
        if (index < 2) {
            give_up();
        }
        return raise(mark == radical_mark ? read_up_to(mark) : read_fraction(mark), 1 / index);
    }

    number read_integer() {
        double value = take_digit();
        if (value < 0) {
            give_up();
        }
        for (int digit = take_digit(); digit >= 0; digit = take_digit()) {
            value = 10 * value + digit;
        }
        return value;
    }

    number read_atom() {
        const char first = peek();
        if (take('(') || take('[')) {
            return read_group(first == '(' ? ')' : ']');
        }
        if (take(radical_mark) || take(radical_fraction_mark)) {
            return read_root(first);
        }
        if (take(fraction_mark)) {
            return read_fraction(first);
        }
        // Asked before the letters, so that i is the imaginary unit in complex mode even if a
        // letter i has a value.
        if (symbols_.complex_numbers && take('i')) {
            return {0, 1};
        }
        if (symbols_.letters.contains(first) && take(first)) {
            return symbols_.letters.at(first);
        }
        return read_integer();
    }

    std::string_view whole_;
    std::string_view rest_;
    const valuation& symbols_;
};

}  // namespace

number evaluate(std::string_view formula, const valuation& symbols) {
    return reader(formula, symbols).read_all();
}

bool has_value(number value) {
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

bool nearly_equal(number a, number b) {
    constexpr double rounding_near_zero = 1e-12;
    // The relative part serves ordinary sizes; the small constant is needed when `a` is zero,
    // where the relative part allows nothing.
    return has_value(a) && has_value(b) && std::abs(a - b) <= tolerance * std::abs(a) + rounding_near_zero;
}

std::vector<valuation> sample_valuations(std::string_view letters) {
    // Close to 1, so that even a 90th power stays well clear of what `nearly_equal` takes for zero.
    std::vector<valuation> samples(2);
    for (double place = 1; const char letter : letters) {
        // The place of a letter sets its value, so different letters get different values. The
        // first gets about 1.067 in one sample and 0.937 in the other.
        samples[0].letters[letter] = 1 + std::sqrt(place + 0.3) / 17;
        samples[1].letters[letter] = 1 - std::cbrt(place * place + 0.7) / 19;
        ++place;
    }
    return samples;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The `<=` yields a last empty piece after a closing separator: "a=" gives "a" and "". An
    // empty text gives one empty piece. The separator must not be empty, since its length moves
    // the loop on.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string& piece = pieces.emplace_back(text.substr(start, end - start));
        // For a piece of blanks "not found" plus one is 0, so this clears it and the next line has
        // nothing left to do.
        piece.erase(piece.find_last_not_of(' ') + 1);
        piece.erase(0, piece.find_first_not_of(' '));
        start = end + separator.size();
    }
    return pieces;
}

}  // namespace drills
