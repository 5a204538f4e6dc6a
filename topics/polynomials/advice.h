#pragma once

#include "framework/topic_layout.h"

namespace drills {

/// The first recommendation's first line; each topic says what to understand.
screen_line study_the_textbook();

/// The first recommendation, and after it the second: to watch the signs.
per_level<screen_lines> with_advice_on_signs(screen_lines first);

/// For multiplying out and for factoring out, which rest on the same rules.
per_level<screen_lines> advice_on_distributing();

}  // namespace drills
