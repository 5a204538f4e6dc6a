#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/console.h"

namespace drills {

/// Shows text cells on a pixel console, in the font of the graphics programs. Blinking cells stand still.
class cell_display final : public text_console {
public:
    explicit cell_display(std::unique_ptr<pixel_console> window) : window_(std::move(window)) {}

    void show(const cell_screen& screen) override;

    int read_key() override { return window_->read_key(); }
    bool key_waiting() override { return window_->key_waiting(); }
    void pause(std::chrono::microseconds time) override { window_->pause(time); }
    void ring_bell() override { window_->ring_bell(); }
    bool has_colour() const override { return window_->has_colour(); }

private:
    std::unique_ptr<pixel_console> window_;
    pixel_screen picture_;
    /// What `picture_` shows.
    std::optional<cell_screen> drawn_;
};

}  // namespace drills
