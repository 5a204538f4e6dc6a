/*
 * Draws problems on rational exponents and forms their alternatives. Level 1 works backwards from
 * a chosen root b, so that the value comes out whole; levels 2 and 3 apply the rules for products,
 * quotients and powers to exponents held as fractions. Those fractions stay unreduced through the
 * arithmetic and in the stored parameters, and are brought to lowest terms when they are written
 * out. The recipes tie each generator to its level and explainer.
 */
#include "topics/draws.h"
#include "topics/formulas.h"
#include "topics/radicals/rational_exponents/topic.h"
#include "topics/radicals/root_values.h"

namespace drills::rational_exponents {
namespace {

/// (b^n)^(m/n), which comes to b^m.
struct rational_power {
    // The problem shows b^n as its base; b itself is the root the student has to find.
    int b, m, n;

    int base() const { return int_power(b, n); }
    // An odd index admits a negative base: (-8)^(1/3) is -2, while (-16)^(1/4) is not a real
    // number.
    bool has_odd_index() const { return n % 2 != 0; }
};

/// The greater b, the smaller m and n: b^m and b^n stay within a textbook's table of powers.
rational_power draw_rational_power(random_state& random) {
    const int b = random_int(random, 2, 9);
    if (b >= 6) {
        const int m = random_int(random, 2, 3);
        // One of the two is 2 and the other 3, so they are coprime, and no power exceeds 9³ = 729.
        return {b, m, 5 - m};
    }
    // The largest powers are then 2^9 = 512, 4^5 = 1024 and 5^4 = 625.
    const int highest = b == 2 ? 9 : b <= 4 ? 5 : 4;
    for (;;) {
        const int m = random_int(random, 2, highest);
        const int n = random_int(random, 2, highest);
        // A common factor would make the printed index differ from n. With b = 2, m = 4 and n = 6
        // the problem would read (-64)^(2/3), which is 16, yet the even n would have it judged as
        // not real.
        if (gcd(m, n) == 1) {
            return {b, m, n};
        }
    }
}

std::string power_of(const rational_power& drawn) {
    return power(drawn.base(), reduced(drawn.m, drawn.n));
}

std::string power_of_negative(const rational_power& drawn) {
    return power(parens(-drawn.base()), reduced(drawn.m, drawn.n));
}

constexpr root_alternatives alternatives{" or "};

problem with_value(const std::string& expression, int value, const rational_power& drawn) {
    // b is stored as drawn, positive even where the expression shows a negative base.
    return alternatives.with_value(expression, value, {drawn.b, drawn.m, drawn.n});
}

problem without_value(const std::string& expression, const rational_power& drawn) {
    return alternatives.without_value(expression, int_power(drawn.b, drawn.m), {drawn.b, drawn.m, drawn.n});
}

problem make_problem_rational_power(random_state& random) {
    const rational_power drawn = draw_rational_power(random);
    return with_value(power_of(drawn), int_power(drawn.b, drawn.m), drawn);
}

/// The n-th root of -(b^n) is -b if n is odd, and not a real number otherwise.
problem make_problem_rational_power_of_negative(random_state& random) {
    const rational_power drawn = draw_rational_power(random);
    const std::string expression = power_of_negative(drawn);
    // Raising -b lets m decide the sign: (-8)^(2/3) = (-2)² = 4, but (-32)^(3/5) = (-2)³ = -8.
    return drawn.has_odd_index() ? with_value(expression, int_power(-drawn.b, drawn.m), drawn)
                                 : without_value(expression, drawn);
}

/// A minus sign without parentheses is no part of the base.
problem make_problem_negated_rational_power(random_state& random) {
    const rational_power drawn = draw_rational_power(random);
    return with_value(join('-', power_of(drawn)), -int_power(drawn.b, drawn.m), drawn);
}

problem make_problem_negated_rational_power_of_negative(random_state& random) {
    const rational_power drawn = draw_rational_power(random);
    const std::string expression = join('-', power_of_negative(drawn));
    // The outer minus comes last: -(-8)^(2/3) = -4, but -(-32)^(3/5) = 8. It cannot give a value
    // to an even root of a negative number.
    return drawn.has_odd_index() ? with_value(expression, -int_power(-drawn.b, drawn.m), drawn)
                                 : without_value(expression, drawn);
}

/// The fraction p/q; either part may be negative.
struct exponent {
    // q is never 0: it is drawn with a size of at least 2, and the operators only multiply
    // denominators.
    int p, q;

    // Holds for 0 as well, so a sum or difference that vanishes is turned down along with the
    // other whole numbers.
    bool is_whole() const { return p % q == 0; }

    exponent operator-() const { return {-p, q}; }
    // The result is not reduced: 1/2 + 1/6 gives 8/12.
    exponent operator+(exponent other) const { return {p * other.q + q * other.p, q * other.q}; }
    exponent operator-(exponent other) const { return *this + -other; }
    exponent operator*(exponent other) const { return {p * other.p, q * other.q}; }
};

exponent draw_exponent(random_state& random) {
    // The draw may still be a whole number, such as 6/3; the callers sort these out with
    // none_is_whole.
    return {random_signed_int(random, 1, 9), random_signed_int(random, 2, 9)};
}

bool none_is_whole(const auto&... exponents) {
    return (!exponents.is_whole() && ...);
}

std::string raised(const piece& base, exponent to) {
    return power(base, reduced(to.p, to.q));
}

/// Their sum and their difference are fractions too.
std::pair<exponent, exponent> draw_two_exponents(random_state& random) {
    for (;;) {
        const exponent s = draw_exponent(random);
        const exponent t = draw_exponent(random);
        // As 0 counts as whole, this also rules out s = t and s = -t. The four exponents s + t, s
        // - t, -s + t and -s - t are therefore all different, and so are the alternatives.
        if (none_is_whole(s, t, s + t, s - t)) {
            return {s, t};
        }
    }
}

/// x^s x^t = x^(s + t). The wrong alternatives take s, t or both with the wrong sign.
problem make_problem_rational_exponent_product(random_state& random, problem_letters letters) {
    const char x = letters.problem_variable;
    const auto [s, t] = draw_two_exponents(random);
    // The parameters keep each fraction as drawn, numerator first, s before t.
    return {.problem_text = times(raised(x, s), raised(x, t)),
            .right = raised(x, s + t),
            .wrong = {raised(x, s - t), raised(x, -s + t), raised(x, -s - t)},
            .problem_params = {s.p, s.q, t.p, t.q}};
}

/// x^s / x^t = x^(s - t), with the same mistakes.
problem make_problem_rational_exponent_quotient(random_state& random, problem_letters letters) {
    const char x = letters.problem_variable;
    const auto [s, t] = draw_two_exponents(random);
    return {.problem_text = fraction(raised(x, s), raised(x, t)),
            .right = raised(x, s - t),
            .wrong = {raised(x, s + t), raised(x, -s + t), raised(x, -s - t)},
            .problem_params = {s.p, s.q, t.p, t.q}};
}

std::array<exponent, 3> draw_inner_and_outer_exponents(random_state& random) {
    for (;;) {
        const exponent s = draw_exponent(random);
        const exponent t = draw_exponent(random);
        const exponent k = draw_exponent(random);
        // 3/2 with the outer exponent 2/3 is rejected, as the product is 1. Neither product can be
        // 0, so a reversed sign always makes a different alternative.
        if (none_is_whole(s, t, k, s * k, t * k)) {
            return {s, t, k};
        }
    }
}

/// (x^s y^t)^k = x^(sk) y^(tk). The wrong alternatives give one product, or both, the wrong sign.
problem make_problem_rational_exponent_power(random_state& random, problem_letters letters) {
    // Writes the problem's base as well as the alternatives, so the letters keep the same order
    // throughout.
    const auto monomial = [letters](exponent of_x, exponent of_y) {
        return times(raised(letters.problem_variable, of_x), raised(letters.problem_second_variable, of_y));
    };
    const auto [s, t, k] = draw_inner_and_outer_exponents(random);
    return {.problem_text = raised(parens(monomial(s, t)), k),
            .right = monomial(s * k, t * k),
            .wrong = {monomial(-s * k, t * k), monomial(s * k, -t * k), monomial(-s * k, -t * k)},
            .problem_params = {s.p, s.q, t.p, t.q, k.p, k.q}};
}

constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_rational_power, explain_rational_power},
    {1, 1, make_problem_rational_power_of_negative, explain_rational_power_of_negative},
    {1, 2, make_problem_negated_rational_power, explain_negated_rational_power},
    {1, 3, make_problem_negated_rational_power_of_negative, explain_negated_rational_power_of_negative},
    {2, 4, make_problem_rational_exponent_product, explain_rational_exponent_product},
    {2, 5, make_problem_rational_exponent_quotient, explain_rational_exponent_quotient},
    {3, 6, make_problem_rational_exponent_power, explain_rational_exponent_power},
};

}  // namespace

int reduced_numerator(int p, int q) {
    // The sign moves to the numerator, so that the denominator is positive: 6 and -4 become -3 and
    // 2.
    return (q < 0 ? -p : p) / gcd(p, q);
}

int reduced_denominator(int p, int q) {
    return std::abs(q) / gcd(p, q);
}

// A denominator of 1 would be printed too, as in 2/1, so whole exponents have to be kept out
// beforehand.
std::string reduced(int p, int q) {
    return join(reduced_numerator(p, q), '/', reduced_denominator(p, q));
}

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random, variable_letter_pool);
}

}  // namespace drills::rational_exponents
