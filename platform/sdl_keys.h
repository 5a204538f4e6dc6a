#pragma once

#include <SDL.h>

#include <optional>

namespace drills {

/// The key code (keys.h) of a key press; nothing for a modifier alone.
std::optional<int> key_code_of(const SDL_Keysym& pressed);

}  // namespace drills
