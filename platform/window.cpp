#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/environment.h"
#include "platform/key_queue.h"
#include "platform/sdl_bell.h"
#include "platform/sdl_connection.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_picture.h"

namespace drills {
namespace {

constexpr int bell_lingers_ms = 500;
/// Room for a title bar and borders around the window.
constexpr int decoration_pixels = 40;
constexpr int widest_at_first = 2 * pixel_screen::width;

/// SDL's video, if it finds a desktop. Left to itself SDL would settle for a driver whose windows nobody sees.
class desktop {
public:
    desktop() {
        const bool x11 = is_set("DISPLAY");
        const bool wayland = is_set("WAYLAND_DISPLAY");
        if (!x11 && !wayland) {
            return;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            driver_ = SDL_GetCurrentVideoDriver();
        }
        if (driver_ == "x11") {  // far quicker to start and far smaller; on Wayland SDL has no such surface
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    desktop(const desktop&) = delete;
    desktop& operator=(const desktop&) = delete;
    ~desktop() { SDL_Quit(); }

    bool is_found() const { return driver_ == "x11" || driver_ == "wayland"; }

private:
    std::string_view driver_;
};

/// In the middle, but high enough that the title bar does not push the status line under a panel.
SDL_Rect first_place_in(const SDL_Rect& room) {
    const SDL_Point size = picture_size_in({std::min(room.w, widest_at_first), room.h - decoration_pixels});
    const int spare_height = room.h - size.y;
    const int above = std::max(std::min(spare_height / 2, spare_height - decoration_pixels), 0);
    return {room.x + (room.w - size.x) / 2, room.y + above, size.x, size.y};
}

using window_handle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

window_handle create_window(const desktop& video, const std::string& title) {
    window_handle window(nullptr, SDL_DestroyWindow);
    SDL_Rect room{};
    if (video.is_found() && SDL_GetDisplayUsableBounds(0, &room) == 0) {
        const SDL_Rect place = first_place_in(room);
        window.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE));
    }
    return window;
}

/// Asks the desktop anew each time: while an event is handled, X11's library may read the next ones off the socket.
bool take_event(SDL_Event& event) {
    SDL_PumpEvents();
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

/// Only the program's own thread ever talks to the desktop, so nothing can end the process behind its back.
class window_console final : public pixel_console {
public:
    explicit window_console(const std::string& title) : window_(create_window(video_, title)) {
        if (window_) {
            SDL_SetWindowMinimumSize(window_.get(), pixel_screen::width, pixel_screen::height);
            SDL_StopTextInput();  // an input method must not keep keys for itself
        }
    }

    bool is_open() const { return window_ && SDL_GetWindowSurface(window_.get()) != nullptr; }

    void show(const pixel_screen& screen) override { picture_.show(screen); }

    int read_key() override {
        while (!key_waiting()) {
            wait_for_event();
        }
        return input_.take();
    }

    bool key_waiting() override {
        for (SDL_Event event; take_event(event);) {
            handle(event);
        }
        if (stop_signals_.have_come()) {
            input_.end();
        }
        return input_.is_ready();
    }

    void pause(std::chrono::microseconds time) override { input_.pause(time); }
    void ring_bell() override { bell_.ring(); }
    bool has_colour() const override { return colour_is_wanted(); }

private:
    void wait_for_event() {
        const int limit_ms = bell_.holds_device() ? bell_lingers_ms : sdl_connection::no_limit;
        if (!connection_.wait(stop_signals_.notice(), limit_ms)) {
            bell_.release_device();
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            if (connection_.is_lost()) {
                throw fatal_error("The display went away.\n");
            }
            input_.end();
        } else if (event.type == SDL_KEYDOWN) {
            if (const std::optional<int> key = key_code_of(event.key)) {
                input_.add(*key);
            }
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            picture_.show_again();
        }
    }

    desktop video_;
    /// Only after `video_`: a desktop may never answer, and then a signal must simply end the program.
    stop_signals stop_signals_;
    window_handle window_;
    sdl_connection connection_{window_.get()};
    sdl_picture picture_{window_.get()};
    sdl_bell bell_;
    key_queue input_;
};

}  // namespace

std::unique_ptr<pixel_console> open_pixel_window(const std::string& title) {
    auto window = std::make_unique<window_console>(title);
    if (!window->is_open()) {
        throw_if_out_of_memory();
        return nullptr;
    }
    return window;
}

}  // namespace drills
