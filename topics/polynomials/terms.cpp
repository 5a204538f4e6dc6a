/*
 * Writes polynomials as text. Both spacings share one loop, which writes the first term itself and
 * calls the function it is given for each later one.
 */
#include "topics/polynomials/terms.h"

namespace drills {
namespace {

std::string spaced_term(const term& next) {
    return signed_term(next.coefficient, next.variable_part);
}

/// The first term has a sign only if it is negative.
std::string sum_of(std::initializer_list<term> terms, std::string (*following)(const term&)) {
    std::string sum;
    for (const term& next : terms) {
        // An empty sum marks the first term: {3, 'x'} followed by {-5} gives 3x-5 with close_term.
        sum += sum.empty() ? times(next.coefficient, next.variable_part) : following(next);
    }
    return sum;
}

}  // namespace

std::string powers(problem_letters letters, int n, int m) {
    return times(power(letters.problem_variable, n), power(letters.problem_second_variable, m));
}

std::string polynomial(std::initializer_list<term> terms) {
    return sum_of(terms, close_term);
}

std::string spaced_polynomial(std::initializer_list<term> terms) {
    return sum_of(terms, spaced_term);
}

std::string quadratic(char v, int a, int b, int c) {
    return polynomial({{a, power(v, 2)}, {b, v}, c});
}

std::string close_term(const term& next) {
    // The sign is written apart, so the number goes in without its own; -3 would otherwise come
    // out with two signs.
    return join(sign_char(next.coefficient), std::abs(next.coefficient), next.variable_part);
}

std::string binomial(const term& first, const term& second) {
    return parens(spaced_polynomial({first, second}));
}

}  // namespace drills
