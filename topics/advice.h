#pragma once

#include "framework/topic_layout.h"

namespace drills {

// The recommendations that several topics give.

/// "1. Study this material in your textbook.", and the advice that follows it.
screen_lines study_textbook_and(screen_lines advice);

/// The same, going on with "Make sure you": the first of the other lines says what.
screen_lines study_textbook_and_make_sure(screen_lines advice);

/// The first recommendation, and after it the second: to watch the signs.
screen_lines with_advice_on_signs(screen_lines first, const char* seems = "It seems to me");

screen_lines advice_on_exponents();
screen_lines advice_on_rationalizing();
/// For multiplying out and for factoring out, which rest on the same rules.
screen_lines advice_on_distributing();

}  // namespace drills
