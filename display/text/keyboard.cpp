/*
 * Delivers keys one at a time: pushed-back ones first, then those of the console, for which the
 * screen is brought up to date before the wait. tw_read_key_raw keeps reading while serve_hot_key
 * or serve_move_key takes the key for itself. Two switches, tw_in_hot_key and tw_in_move, keep
 * either service from starting again within itself.
 */
#include "display/text/keyboard.h"

#include <chrono>

#include "display/text/internal.h"
#include "display/text/output.h"
#include "display/text/video.h"

namespace drills {
namespace {

constexpr std::size_t key_queue_capacity = 99;
constexpr std::chrono::milliseconds idle_interval{10};

/// Runs a copy, so that a handler may replace or unset itself.
void run_handler(const std::function<void()>& handler) {
    std::function<void()>{handler}();
}

int wait_for_key(tw_system& tw) {
    tw_present_screen(tw);
    // Without an idle handler the read below does the waiting; the handler is tested in each round
    // since it may unset itself.
    while (tw.tw_idle_handler && !tw_key_waiting(tw)) {
        run_handler(tw.tw_idle_handler);
        tw_present_screen(tw);
        tw.console.pause(idle_interval);
    }
    return tw.console.read_key();
}

bool serve_hot_key(tw_system& tw, int key) {
    if (key != tw.tw_hot_key || !tw.tw_hot_key_enabled || !tw.tw_hot_key_handler || tw.tw_in_hot_key) {
        return false;
    }
    const cell_position cursor = {tw.tw_cursor_row, tw.tw_cursor_col};
    const scoped_switch in_hot_key(tw.tw_in_hot_key, true);
    run_handler(tw.tw_hot_key_handler);
    tw_set_cursor(tw, cursor.row, cursor.col);
    return true;
}

bool serve_move_key(tw_system& tw, int key) {
    if (key != tw.tw_move_key || tw.tw_open_count == 0 || tw.tw_in_move) {
        return false;
    }
    tw_move_window_interactively(tw, tw.tw_current_window);
    // Looked up afresh, because closing the instruction window may have selected another one.
    if (const tw_window* current = find_open(tw, tw.tw_current_window)) {
        tw_set_cursor(tw, current->cursor_row, current->cursor_col);
    }
    return true;
}

}  // namespace

int tw_get_key(tw_system& tw) {
    // Keys from the queue skip both services and leave tw_last_key_extended as it was.
    if (!tw.tw_key_queue.empty()) {
        const int key = tw.tw_key_queue.front();
        tw.tw_key_queue.pop_front();
        return key;
    }
    const int byte = tw_read_key_raw(tw);
    return tw.tw_last_key_extended ? extended_key + byte : byte;
}

int tw_read_key_raw(tw_system& tw) {
    int key = 0;
    do {
        key = wait_for_key(tw);
        // Set in each round, as a handler that reads keys itself overwrites it.
        tw.tw_last_key_extended = key >= extended_key;
    } while (serve_hot_key(tw, key) || serve_move_key(tw, key));
    return key % extended_key;
}

bool tw_key_waiting(tw_system& tw) {
    return tw.console.key_waiting();
}

int tw_push_back_key(tw_system& tw, int key) {
    if (tw.tw_key_queue.size() >= key_queue_capacity) {
        return -1;
    }
    tw.tw_key_queue.push_back(key);
    return 0;
}

void tw_beep(tw_system& tw) {
    if (tw.tw_beep_enabled) {
        tw.console.ring_bell();
    }
}

int tw_set_move_key(tw_system& tw, int key) {
    return std::exchange(tw.tw_move_key, key);
}

}  // namespace drills
