/*
 * Composes advice that polynomial topics share, in rows two apart.
 */
#include "topics/polynomials/advice.h"

namespace drills {

// Breaks off in mid-sentence, so the next row must go on from "you".
screen_line study_the_textbook() {
    return {8, 10, "1. Study this material in your textbook. Make sure you"};
}

per_level<screen_lines> with_advice_on_signs(screen_lines first) {
    // `first` must not be empty: a last row of 14 puts the added rows on 16 and 18.
    const int row = first.back().row + 2;
    first.push_back({8, row, "2. Make sure you do the calculations correctly and watch the signs."});
    first.push_back({11, row + 2, "It seems to me that you have made arithmetic mistakes."});
    return every_level(first);
}

per_level<screen_lines> advice_on_distributing() {
    return with_advice_on_signs({
        study_the_textbook(),
        {11, 12, "understand how to use the distributive property and"},
        {11, 14, "rules for exponents."},
    });
}

}  // namespace drills
