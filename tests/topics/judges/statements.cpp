/*
 * Finds the mathematics in lines of mixed text and turns it into pairs of equal expressions. Words
 * and punctuation are overwritten with a separator, and the stretches between are the formulas.
 * Their equals signs are then paired up, with the latest main expression carried from line to line
 * so that a line starting with "=" has a left side.
 */
#include "tests/topics/judges/statements.h"

#include <algorithm>
#include <cctype>

#include "tests/topics/judges/evaluator.h"

namespace drills {
namespace {

constexpr char prose = '|';

bool is_letter(char character) {
    // The cast is needed because std::isalpha is undefined for negative values, which characters
    // above 127 may have.
    return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

/// The text with every word of prose, and all punctuation, turned into `prose` characters.
std::string without_prose(std::string_view text, std::string_view letters) {
    std::string kept(text);
    for (auto word = kept.begin(); (word = std::find_if(word, kept.end(), is_letter)) != kept.end();) {
        const auto end = std::find_if_not(word, kept.end(), is_letter);
        // With the letters "rs", the word "sr" stays and "note" is blotted out.
        if (std::string_view(word, end).find_first_not_of(letters) != std::string_view::npos) {
            std::fill(word, end, prose);
        }
        word = end;
    }
    const auto is_punctuation = [](char character) {
        return std::string_view(",.:!").find(character) != std::string_view::npos;
    };
    std::ranges::replace_if(kept, is_punctuation, prose);
    return kept;
}

/// The parentheses around a remark belong to no formula.
std::string without_stray_parenthesis(std::string formula) {
    // In "(note, rs = sr)" the remark's opening parenthesis is cut off from the formula, which is
    // left as "rs = sr)" and loses its last character. A balanced "(x + 6)" is kept.
    const bool one_too_many = std::ranges::count(formula, ')') > std::ranges::count(formula, '(');
    if (formula.ends_with('(') || (formula.ends_with(')') && one_too_many)) {
        formula.pop_back();
    }
    return formula;
}

}  // namespace

std::vector<std::string> formulas_in(std::string_view text, std::string_view letters) {
    std::vector<std::string> formulas;
    for (const std::string& stretch : split(without_prose(text, letters), {&prose, 1})) {
        if (const std::string formula = without_stray_parenthesis(stretch); !formula.empty()) {
            formulas.push_back(formula);
        }
    }
    return formulas;
}

std::vector<equality> equalities_in(const line_list& lines, std::string_view letters) {
    std::vector<equality> equalities;
    std::string carried;
    for (const text_line_record& record : lines) {
        for (const std::string& formula : formulas_in(record.text, letters)) {
            std::vector<std::string> sides = split(formula, "=");
            // Nothing after the last "=" means that the right side follows on a later line.
            const bool left_open = sides.back().empty();
            if (left_open) {
                sides.pop_back();
            }
            if (sides.front().empty()) {
                sides.front() = carried;
            }
            // A chain a = b = c gives two equalities, a = b and b = c.
            for (std::size_t i = 1; i < sides.size(); ++i) {
                equalities.push_back({sides[i - 1], sides[i], record.line});
            }
            // A formula inside a remark, such as "remember:  i² = -1", does neither, so the main
            // calculation is still what the next "=" goes on from.
            if (left_open || record.text.find(formula) == record.text.find_first_not_of(' ')) {
                carried = sides.back();
            }
        }
    }
    return equalities;
}

}  // namespace drills
