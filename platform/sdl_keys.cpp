/*
 * Translates SDL key presses into the codes of keys.h. Presses to be ignored are dropped first,
 * then come the named keys, the function keys and the plain characters, and whatever remains
 * becomes `key_unknown`. The order matters, since the table must catch Delete and the keypad
 * before the later ranges are tried.
 */
#include "platform/sdl_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/keys.h"

namespace drills {
namespace {

struct named_key {
    SDL_Keycode main_block;
    SDL_Keycode keypad;
    int code;
};

// Nothing is ever typed, so the keypad moves whether Num Lock is on or not.
constexpr std::array<named_key, 11> named_keys{{
    {SDLK_RETURN, SDLK_KP_ENTER, key_enter},
    {SDLK_UP, SDLK_KP_8, key_up},
    {SDLK_DOWN, SDLK_KP_2, key_down},
    {SDLK_LEFT, SDLK_KP_4, key_left},
    {SDLK_RIGHT, SDLK_KP_6, key_right},
    {SDLK_HOME, SDLK_KP_7, key_home},
    {SDLK_END, SDLK_KP_1, key_end},
    {SDLK_PAGEUP, SDLK_KP_9, key_page_up},
    {SDLK_PAGEDOWN, SDLK_KP_3, key_page_down},
    {SDLK_INSERT, SDLK_KP_0, key_insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, key_delete},
}};

constexpr std::array<SDL_Keycode, 12> modifiers{SDLK_LSHIFT,   SDLK_RSHIFT,       SDLK_LCTRL,      SDLK_RCTRL,
                                                SDLK_LALT,     SDLK_RALT,         SDLK_LGUI,       SDLK_RGUI,
                                                SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK, SDLK_MODE};

constexpr std::array<SDL_Keycode, 3> once_a_press{SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE};

}  // namespace

std::optional<int> key_code_of(const SDL_KeyboardEvent& press) {
    const SDL_Keycode key = press.keysym.sym;
    if (std::ranges::count(modifiers, key) > 0 || (press.repeat != 0 && std::ranges::count(once_a_press, key) > 0)) {
        return std::nullopt;
    }
    for (const named_key& named : named_keys) {
        if (key == named.main_block || key == named.keypad) {
            return named.code;
        }
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        // SDL numbers F1 to F10 consecutively, as keys.h does: F3 gives 0x13B + 2 = 0x13D.
        return key_f1 + (key - SDLK_F1);
    }
    // Up to '~', SDL's key codes are character codes, with letters in lower case, so Backspace,
    // Tab and Esc pass through unchanged. Shift affects letters only: 'a' (97) becomes 'A' (65),
    // but '1' stays '1'.
    if (key > 0 && key <= '~') {
        return (press.keysym.mod & KMOD_SHIFT) != 0 ? std::toupper(key) : key;
    }
    return key_unknown;
}

}  // namespace drills
