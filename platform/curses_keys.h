#pragma once

#include <cwchar>

namespace drills {

/// Teaches curses the sequences that terminals commonly send although their descriptions name others.
void define_common_key_sequences();

/// The key code (keys.h) of what curses has read: one of its own key names, or else a character.
int key_code_of(wint_t read, bool is_key_name);

}  // namespace drills
