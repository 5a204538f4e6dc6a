#pragma once

#include <SDL.h>

struct wl_display;

namespace drills {

/// The socket between a window and its desktop. SDL's own wait can be cut short only by a second thread that talks to
/// the desktop, so the program sleeps here instead.
class sdl_connection {
public:
    static constexpr int no_limit = -1;

    explicit sdl_connection(SDL_Window* window);

    /// Sleeps until SDL may have an event or `other` is readable; false if the time ran out first. Handle all of SDL's
    /// events beforehand.
    bool wait(int other, int limit_ms) const;
    /// Only ever on Wayland: X11's library ends the process instead (see `exit_guard`).
    bool is_lost() const;

private:
    int socket_ = -1;
    /// Null on X11.
    wl_display* wayland_ = nullptr;
};

}  // namespace drills
