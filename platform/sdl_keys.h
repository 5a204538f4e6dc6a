#pragma once

#include <SDL.h>

#include <optional>

namespace drills {

/// The key code (keys.h) of a key press. Nothing for a modifier alone, nor for the repeats of a held Enter or Esc,
/// which would answer problems unseen or quit.
std::optional<int> key_code_of(const SDL_KeyboardEvent& press);

}  // namespace drills
