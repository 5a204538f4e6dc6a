/*
 * Composes recommendations by wrapping a caller's lines: the textbook line goes in front, the
 * advice on signs behind. Positions are fixed numbers except in the advice on signs, which is
 * placed from the last line it is given and so has to be applied last.
 */
#include "topics/advice.h"

#include <utility>

#include "topics/formulas.h"

namespace drills {

screen_lines study_textbook_and(screen_lines advice) {
    advice.insert(advice.begin(), {8, 10, "1. Study this material in your textbook."});
    return advice;
}

// The front line is the one just inserted, so this works for an empty list too.
screen_lines study_textbook_and_make_sure(screen_lines advice) {
    advice = study_textbook_and(std::move(advice));
    advice.front().text += " Make sure you";
    return advice;
}

// `first` must not be empty. After a last row of 14, the two lines land on rows 16 and 18.
screen_lines with_advice_on_signs(screen_lines first, const char* seems) {
    const int row = first.back().row + 2;
    first.push_back({8, row, "2. Make sure you do the calculations correctly and watch the signs."});
    first.push_back({11, row + 2, join(seems, " that you have made arithmetic mistakes.")});
    return first;
}

screen_lines advice_on_exponents() {
    return study_textbook_and_make_sure({{11, 12, "understand how to use rules for exponents."}});
}

screen_lines advice_on_rationalizing() {
    return {
        {8, 12, "Read this material in your textbook. Make sure you understand"},
        {8, 14, "how to rationalize the denominator."},
    };
}

screen_lines advice_on_distributing() {
    return with_advice_on_signs(study_textbook_and_make_sure({
        {11, 12, "understand how to use the distributive property and"},
        {11, 14, "rules for exponents."},
    }));
}

}  // namespace drills
