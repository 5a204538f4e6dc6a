/*
 * Judges claims about the greatest common factor by breaking monomials into counts of primes and
 * letters, so that two monomials are compared whatever the order of their factors. A problem's
 * alternatives go straight to that comparison, while solutions and help have their identities
 * checked first and are then searched for sentences that name a factor. Text that cannot be read
 * as a monomial throws unreadable_formula.
 */
#include "tests/topics/judges/common_factors.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "tests/topics/judges/evaluator.h"
#include "tests/topics/judges/identities.h"

namespace drills {
namespace {

/// How often each prime and each letter goes into a monomial.
using factor_counts = std::map<std::string, int>;

factor_counts prime_factors(int number) {
    factor_counts factors;
    // A composite divisor never divides, as its primes have been taken out before: 12 gives 2
    // twice and 3 once. For 1 the result is empty.
    for (int prime = 2; number > 1; ++prime) {
        for (; number % prime == 0; number /= prime) {
            ++factors[std::to_string(prime)];
        }
    }
    return factors;
}

/// Reads "-12x^5^y^3^", "x^5^" or "12". The sign is no factor.
factor_counts factors_of(const std::string& monomial) {
    std::istringstream text(monomial);
    int coefficient = 1;
    // Without a leading digit or minus the coefficient stays 1, since reading a number from a
    // letter would put the stream into a failed state.
    if (monomial.find_first_of("-0123456789") == 0) {
        text >> coefficient;
    }
    factor_counts factors = prime_factors(std::abs(coefficient));
    for (char letter = 0; text >> letter;) {
        char opening = 0;
        char closing = 0;
        int exponent = 0;
        // Each letter must carry an exponent between two marks, so a bare "x" is refused.
        if (!(text >> opening >> exponent >> closing) || opening != superscript_mark || closing != superscript_mark) {
            throw unreadable_formula("cannot read \"" + monomial + "\" as a monomial");
        }
        factors[{letter}] += exponent;
    }
    return factors;
}

bool is_greatest_common_factor(const std::string& claimed, const std::string& first, const std::string& second) {
    const factor_counts of_second = factors_of(second);
    factor_counts common;
    for (const auto& [factor, count] : factors_of(first)) {
        if (of_second.contains(factor)) {
            // The smaller count is what both share: 12x^5^ and 18x^3^ have 2 once, 3 once and x
            // three times in common, which is 6x^3^.
            common[factor] = std::min(count, of_second.at(factor));
        }
    }
    // The sign has to be tested apart because factors_of ignores it. Equal counts refuse a factor
    // that is merely common, such as 3x^3^ for 6x^3^.
    return !claimed.starts_with('-') && factors_of(claimed) == common;
}

/// A sentence may run over several lines.
faults with_false_claims(faults found, const line_list& lines) {
    std::string text;
    for (const text_line_record& record : lines) {
        text += record.text + ' ';
    }
    int claims = 0;
    for (const std::string& sentence : split(text, ".")) {
        const std::vector<std::string> words = split(split(sentence, "greatest common factor for").back(), " ");
        // The words are "A and B is C"; sentences of another shape are passed over.
        if (words.size() == 5 && words[1] == "and" && words[3] == "is") {
            ++claims;
            if (!is_greatest_common_factor(words[4], words[0], words[2])) {
                found.push_back("false: " + sentence);
            }
        }
    }
    // Without this, a change of wording that hides the claims from the search would pass as
    // correct.
    if (claims == 0) {
        found.emplace_back("no greatest common factor is named");
    }
    return found;
}

}  // namespace

bool is_common_factor_or_same_value(const posed_problem& posed, const std::string& alternative) {
    const std::vector<std::string> monomials = split(posed.problem_text, "and");
    return monomials.size() == 2 ? is_greatest_common_factor(alternative, monomials[0], monomials[1])
                                 : has_same_value(posed, alternative);
}

bool has_greatest_common_factor_out(const posed_problem& posed, const std::string& alternative) {
    const std::vector<std::string> words = split(posed.problem_text, " ");
    // The middle word is not looked at, so "A and B" is read like a sum or difference. An
    // alternative without a parenthesis is taken whole.
    return words.size() == 3 && is_greatest_common_factor(split(alternative, "(").front(), words[0], words[2]);
}

faults check_common_factors(const posed_problem& posed, const line_list& solution) {
    return with_false_claims(check_identities(posed, solution), solution);
}

faults check_example_common_factors(const line_list& help) {
    return with_false_claims(check_example_identities(help), help);
}

}  // namespace drills
