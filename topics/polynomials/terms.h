#pragma once

#include <initializer_list>
#include <string>

#include "framework/problem_set.h"
#include "topics/formulas.h"

namespace drills {

/// A coefficient and what it multiplies: {-3, power('x', 2), 'y'}.
struct term {
    term(int number, const auto&... factors) : coefficient(number), variable_part(times(factors...)) {}

    int coefficient;
    std::string variable_part;
};

/// v^n w^m, in the two letters of a problem.
std::string powers(problem_letters letters, int n, int m);

/// 3x^2^-5x+1
std::string polynomial(std::initializer_list<term> terms);

/// 3x^2^ - 5x + 1
std::string spaced_polynomial(std::initializer_list<term> terms);

/// a v^2 + b v + c, written as by `polynomial`.
std::string quadratic(char v, int a, int b, int c);

/// A term that follows another without a blank: "+3x", "-3x".
std::string close_term(const term& next);

/// A factor of two terms: (3x - 5).
std::string binomial(const term& first, const term& second);

}  // namespace drills
