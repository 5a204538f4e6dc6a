#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "platform/console.h"

namespace drills {

/// A console in memory. It serves the keys it was given, then ends the input; nothing in it waits.
class scripted_console final : public pixel_console, public text_console {
public:
    std::deque<int> keys;
    bool in_colour = true;
    /// Stands in for the adapter that `in_colour` implies.
    std::function<adapter_report()> other_adapter;
    /// Called whenever a key is asked for, so a test can look at the screen, or add keys.
    std::function<void()> before_key;

    pixel_screen pixels;
    cell_screen cells;
    int frames_shown = 0;
    int bells = 0;
    std::vector<std::chrono::microseconds> pauses;

    int read_key() override {
        if (before_key) {
            before_key();
        }
        if (keys.empty()) {
            throw input_ended{};
        }
        const int key = keys.front();
        keys.pop_front();
        return key;
    }
    bool key_waiting() override { return !keys.empty(); }
    void pause(std::chrono::microseconds time) override { pauses.push_back(time); }
    void ring_bell() override { ++bells; }
    bool has_colour() const override { return in_colour; }
    adapter_report adapter() const override { return other_adapter ? other_adapter() : text_console::adapter(); }

    void show(const pixel_screen& screen) override {
        pixels = screen;
        ++frames_shown;
    }
    void show(const cell_screen& screen) override {
        cells = screen;
        ++frames_shown;
    }
};

}  // namespace drills
