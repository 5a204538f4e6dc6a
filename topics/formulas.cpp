/*
 * Turns formulas into strings in which marks delimit the raised, rooted and stacked parts. The
 * functions nest, since a finished formula can be a piece of another.
 */
#include "topics/formulas.h"

#include "platform/code_page.h"

namespace drills {

// The cast lets the bytes of a u8 literal pass as the plain characters that from_utf8 takes.
piece::piece(const char8_t* utf8) : text(from_utf8(reinterpret_cast<const char*>(utf8))) {}

std::string power(const piece& base, const piece& exponent) {
    return join(base, superscript_mark, exponent, superscript_mark);
}

// Nothing parts index and radicand: root(3, 5) puts 35 between the marks.
std::string root(int index, const piece& radicand) {
    return join(radical_mark, index, radicand, radical_mark);
}

std::string square_root(const piece& radicand) {
    return root(2, radicand);
}

std::string cube_root(const piece& radicand) {
    return root(3, radicand);
}

// Does not go through root, whose int parameter would turn the letter into its character code.
std::string nth_root(const piece& radicand) {
    return join(radical_mark, 'n', radicand, radical_mark);
}

std::string fraction(const piece& numerator, const piece& denominator) {
    return join(fraction_mark, numerator, fraction_mark, denominator, fraction_mark);
}

std::string square_root_of_fraction(const piece& numerator, const piece& denominator) {
    return join(radical_fraction_mark, 2, numerator, radical_fraction_mark, denominator, radical_fraction_mark);
}

}  // namespace drills
