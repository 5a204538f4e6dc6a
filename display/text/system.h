#pragma once

#include <array>
#include <deque>
#include <functional>

#include "display/text/styles.h"
#include "display/text/window.h"
#include "platform/cell_screen.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace drills {

/// Window handles run from 1 to this.
constexpr int tw_max_windows = 50;

// Directions of a view or of the screen cursor.
constexpr int tw_up = 1;
constexpr int tw_down = 2;
constexpr int tw_left = 3;
constexpr int tw_right = 4;

// The values of `tw_video_io_mode`.
constexpr int tw_io_direct = 1;
constexpr int tw_io_retrace = 2;

/// The whole state of the text window library.
///
/// Text goes into a window's buffer; the shown windows are composed in the shadow screen; what changed is copied from
/// there to video memory; and the console is shown video memory when a key is awaited or an effect takes a step.
///
/// Operations take positions as (row, column) and answer a failure with a negative number. Given a handle that names
/// no open window they change nothing, and answer -1 if they answer at all.
struct tw_system {
    explicit tw_system(text_console& display) : console(display) {
        tw_shadow_screen.cells.fill({0, 0});
        tw_background_screen = tw_shadow_screen;
    }

    text_console& console;
    cell_screen video_memory;

    // Windows.
    /// By handle. Slot 0 is the base window, which is never opened.
    std::array<tw_window, tw_max_windows + 1> tw_window_table{};
    /// The windows that have been shown and are not closed, bottom first, at positions 1 to `tw_stack_depth`.
    std::array<int, tw_max_windows + 1> tw_window_stack{};
    int tw_stack_depth = 0;
    /// Where output goes. It may name a window that has been closed since.
    int tw_current_window = 0;
    int tw_open_count = 0;
    tw_window_flags tw_default_window_flags = tw_flag_border | tw_flag_visible | tw_flag_cursor;

    // Colours. An attribute is a foreground code plus a background code times `tw_background_factor`.
    tw_scheme_table tw_colour_schemes = tw_initial_colour_schemes;
    std::array<int, 9> tw_colour_codes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int tw_background_factor = 16;
    int tw_blink = 0x80;
    int tw_default_text_attr = 0x07;
    int tw_default_clear_attr = 0x07;
    int tw_default_reverse_attr = 0x70;
    int tw_default_emphasis_attr = 0x07;
    /// Stands for the window's own attribute in the operations that clear, fill or draw a box.
    int tw_default_attr = -1;

    // Composition.
    cell_screen tw_shadow_screen;
    /// What lies behind all windows.
    cell_screen tw_background_screen;
    bool tw_background_pending = true;
    /// Windows change the shadow screen only.
    bool tw_suspend_screen_writes = false;
    /// A character reaches the screen only where no window above covers it.
    bool tw_overlap_test = true;
    int tw_effect_delay_base = 2000;

    // Output.
    /// Output goes past the windows into video memory, as it does while none is open.
    bool tw_direct_screen_mode = false;
    /// The position last handed out: in the current window's buffer, or on the screen for direct output.
    int tw_cursor_row = 0;
    int tw_cursor_col = 0;
    /// Off while a string or a box is written, so that the hardware cursor is placed once.
    bool tw_cursor_sync = true;
    bool tw_cr_is_newline = true;
    /// A line feed is a blank, and a new line only if another blank or a control key follows.
    bool tw_soft_newline_mode = false;
    bool tw_soft_newline_pending = false;
    int tw_tab_count = 20;
    /// Entry 0 is no stop.
    std::array<int, 20> tw_tab_stops = {0,  8,  16, 24,  32,  40,  48,  56,  64,  72,
                                        80, 88, 96, 104, 112, 120, 128, 136, 144, 152};

    // Video. The segment and the port only describe the adapter: `video_memory` serves for every kind.
    int tw_video_io_mode = tw_io_retrace;
    int tw_video_segment = 0xB800;
    int tw_video_status_port = 0x3DA;
    int tw_screen_cols = cell_screen::columns;

    // Keyboard.
    std::deque<int> tw_key_queue;
    bool tw_last_key_extended = false;
    bool tw_beep_enabled = true;
    /// Starts the interactive move; 0 for none.
    int tw_move_key = key_f2;
    int tw_escape_key = key_escape;
    int tw_hot_key = key_f1;
    bool tw_hot_key_enabled = false;
    std::function<void()> tw_hot_key_handler;
    /// Called again and again while a key is awaited.
    std::function<void()> tw_idle_handler;
    bool tw_in_hot_key = false;
    bool tw_in_move = false;
};

}  // namespace drills
