/*
 * Turns what curses reads into the program's own key codes. Extra escape sequences are first
 * registered with curses, so that they arrive as named keys; each key read is then translated, and
 * whatever has no counterpart becomes key_unknown.
 */
#include "platform/curses_keys.h"

#include <curses.h>

#include <utility>

#include "platform/keys.h"

namespace drills {
namespace {

// Several sequences share one name, since terminals differ in what they send for the same key.
constexpr std::pair<const char*, int> common_sequences[] = {
    {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},  // arrows
    {"\033[H", KEY_HOME},  {"\033[F", KEY_END},    {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END},
    {"\033OP", KEY_F(1)},  {"\033[11~", KEY_F(1)},                                                // help
    {"\033OM", KEY_ENTER}, {"\033Ox", KEY_UP},     {"\033Or", KEY_DOWN},  {"\033Oy", KEY_PPAGE},  // keypad
    {"\033Os", KEY_NPAGE}, {"\033Ow", KEY_HOME},   {"\033Oq", KEY_END},
};

constexpr std::pair<int, int> named_keys[] = {
    {KEY_ENTER, key_enter},         {KEY_UP, key_up},           {KEY_DOWN, key_down}, {KEY_LEFT, key_left},
    {KEY_RIGHT, key_right},         {KEY_HOME, key_home},       {KEY_END, key_end},   {KEY_PPAGE, key_page_up},
    {KEY_BACKSPACE, key_backspace}, {KEY_NPAGE, key_page_down}, {KEY_IC, key_insert}, {KEY_DC, key_delete},
};

}  // namespace

void define_common_key_sequences() {
    for (const auto& [sequence, name] : common_sequences) {
        define_key(sequence, name);
    }
}

// The flag is needed because the numbers overlap: 258 is KEY_DOWN as a name but the letter Ă as a
// character. Characters from 1 to '~' pass unchanged, apart from the line feed.
int key_code_of(wint_t read, bool is_key_name) {
    const auto key = static_cast<int>(read);
    if (!is_key_name) {
        // An Enter typed ahead, before curses took the terminal over, has already been turned into a line feed.
        return key == key_line_feed ? key_enter : key > 0 && key <= '~' ? key : key_unknown;
    }
    if (key >= KEY_F(1) && key <= KEY_F(10)) {
        // Relies on key_f1 and its successors being consecutive: F3 gives key_f1 + 2.
        return key_f1 + (key - KEY_F(1));
    }
    for (const auto& [name, code] : named_keys) {
        if (key == name) {
            return code;
        }
    }
    return key_unknown;
}

}  // namespace drills
