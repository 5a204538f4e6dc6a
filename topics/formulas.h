#pragma once

#include <cstdlib>
#include <string>
#include <utility>

#include "display/markup.h"
#include "framework/arithmetic.h"

namespace drills {

/// Anything that can stand in a formula: a number, a letter, or text. A u8"" literal may hold any character of code
/// page 437, such as ² or ±.
struct piece {
    piece(int number) : text(std::to_string(number)) {}
    piece(char letter) : text(1, letter) {}
    piece(const char* ascii) : text(ascii) {}
    piece(const char8_t* utf8);
    piece(std::string formula) : text(std::move(formula)) {}

    std::string text;
};

/// Words and formulas, one after the other.
std::string join(const auto&... pieces) {
    std::string joined;
    ((joined += piece(pieces).text), ...);
    return joined;
}

/// Factors side by side: 3xy.
std::string times(const auto&... factors) {
    return join(factors...);
}

/// Factors with a dot between them: 3·5.
std::string dot_times(const piece& first, const auto&... others) {
    return join(first, join(dot_glyph, others)...);
}

std::string parens(const auto&... inside) {
    return join('(', inside..., ')');
}

std::string brackets(const auto&... inside) {
    return join('[', inside..., ']');
}

/// A term that follows another, with its sign as the operator: " + 3x", " - 3x".
std::string signed_term(int coefficient, const auto&... factors) {
    return join(' ', sign_char(coefficient), ' ', std::abs(coefficient), factors...);
}

std::string power(const piece& base, const piece& exponent);

std::string root(int index, const piece& radicand);
std::string square_root(const piece& radicand);
std::string cube_root(const piece& radicand);
/// The root with the index n, as the rules state it.
std::string nth_root(const piece& radicand);

/// Both need a fraction line.
std::string fraction(const piece& numerator, const piece& denominator);
std::string square_root_of_fraction(const piece& numerator, const piece& denominator);

}  // namespace drills
