#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/live/child_process.h"

namespace drills {

struct desktop_area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// An X server without a monitor or a window manager, for one program's window at a time.
class virtual_desktop {
public:
    explicit virtual_desktop(int width = 1600, int height = 900);
    ~virtual_desktop();

    /// DISPLAY=:n
    const std::string& setting() const { return setting_; }

    /// From now on the server lets programs connect, and never answers them.
    void freeze() const;

    /// Waits for a window to appear and gives it the keyboard.
    void focus_window();
    desktop_area window_area() const;
    std::string window_title() const;

    /// 0xRRGGBB, row by row.
    std::vector<std::uint32_t> colours_in(const desktop_area& area) const;

    /// Through xdotool, as if on the keyboard. The names are those of X: "Return", "F1".
    void press(const std::vector<std::string>& keys) const;
    /// The key goes down and stays down, repeating as on a keyboard, until it is released.
    void hold(const std::string& key) const;
    void release(const std::string& key) const;
    /// Straight to the window, without the time that starting xdotool takes.
    void send_key(const std::string& key) const;
    void resize_window(int width, int height) const;
    /// What the close button does.
    void close_window() const;

private:
    struct connection;

    child_process server_;
    std::string setting_;
    std::unique_ptr<connection> x_;
};

}  // namespace drills
