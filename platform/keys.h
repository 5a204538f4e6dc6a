#pragma once

namespace drills {

// A plain key is its character code; an extended key is `extended_key` plus its scan code.
constexpr int extended_key = 0x100;

constexpr int key_backspace = 8;
constexpr int key_tab = 9;
constexpr int key_line_feed = 10;
constexpr int key_enter = 13;
constexpr int key_escape = 27;

constexpr int key_f1 = 0x13B;
constexpr int key_f2 = 0x13C;
constexpr int key_f10 = 0x144;
constexpr int key_home = 0x147;
constexpr int key_up = 0x148;
constexpr int key_page_up = 0x149;
constexpr int key_left = 0x14B;
constexpr int key_right = 0x14D;
constexpr int key_end = 0x14F;
constexpr int key_down = 0x150;
constexpr int key_page_down = 0x151;
constexpr int key_insert = 0x152;
constexpr int key_delete = 0x153;

/// Stands for every key that has no code of its own. No key loop accepts it, but it counts as "any other key".
constexpr int key_unknown = 0x1FF;

}  // namespace drills
