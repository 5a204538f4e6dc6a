#include "platform/sdl_connection.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client-core.h>

#include <algorithm>
#include <array>

namespace drills {
namespace {

/// Wayland does not repeat a held key. SDL does, whenever it is asked for events.
constexpr int repeat_check_ms = 10;

bool is_any_key_held() {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    return std::count(keys, keys + count, SDL_PRESSED) > 0;
}

bool wait_for_either(int one, int other, int limit_ms) {
    std::array<pollfd, 2> sources{{{one, POLLIN, 0}, {other, POLLIN, 0}}};
    return poll(sources.data(), sources.size(), limit_ms) != 0;
}

}  // namespace

sdl_connection::sdl_connection(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(window, &system);
    if (system.subsystem == SDL_SYSWM_X11) {
        socket_ = ConnectionNumber(system.info.x11.display);
    } else if (system.subsystem == SDL_SYSWM_WAYLAND) {
        wayland_ = system.info.wl.display;
        socket_ = wl_display_get_fd(wayland_);
    }
}

bool sdl_connection::wait(int other, int limit_ms) const {
    if (wayland_ == nullptr) {
        return wait_for_either(socket_, other, limit_ms);
    }
    if (wl_display_prepare_read(wayland_) != 0) {  // events are off the socket already
        return true;
    }
    wl_display_flush(wayland_);  // SDL's answer to "are you alive?" may not have been sent yet
    const bool repeating = is_any_key_held();
    const bool woken = wait_for_either(socket_, other, repeating ? repeat_check_ms : limit_ms);
    wl_display_cancel_read(wayland_);  // the reading is left to SDL
    return woken || repeating;
}

bool sdl_connection::is_lost() const {
    return wayland_ != nullptr && wl_display_get_error(wayland_) != 0;
}

}  // namespace drills
