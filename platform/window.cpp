#include "platform/window.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/environment.h"
#include "platform/key_queue.h"
#include "platform/sdl_bell.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_picture.h"

namespace drills {
namespace {

constexpr int bell_lingers_ms = 500;
/// Room for a title bar and borders around the window.
constexpr int decoration_pixels = 40;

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

using window_handle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

window_handle create_window(const desktop& video, const std::string& title) {
    window_handle window(nullptr, SDL_DestroyWindow);
    SDL_Rect room{};
    if (video.is_found() && SDL_GetDisplayUsableBounds(0, &room) == 0) {
        const bool doubled =
            room.w >= 2 * pixel_screen::width && room.h >= 2 * pixel_screen::height + decoration_pixels;
        const int scale = doubled ? 2 : 1;
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      scale * pixel_screen::width, scale * pixel_screen::height, SDL_WINDOW_RESIZABLE));
    }
    return window;
}

/// While it lives, a stop signal closes the window. SDL cannot wait for a descriptor, so a sleeping thread does.
class signal_relay {
public:
    explicit signal_relay(const descriptor& stop_signals)
        : thread_([signals = stop_signals.get(), dismissal = dismissal_.get()] { relay(signals, dismissal); }) {}
    ~signal_relay() { eventfd_write(dismissal_.get(), 1); }

private:
    static void relay(int signals, int dismissal) {
        std::array<pollfd, 2> sources{{{signals, POLLIN, 0}, {dismissal, POLLIN, 0}}};
        while (poll(sources.data(), sources.size(), -1) < 0 && errno == EINTR) {
        }
        if (sources[0].revents != 0) {
            SDL_Event quit{SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    }

    descriptor dismissal_{eventfd(0, EFD_CLOEXEC)};
    std::jthread thread_;
};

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
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        return input_.is_ready();
    }

    void pause(std::chrono::microseconds time) override { input_.pause(time); }
    void ring_bell() override { bell_.ring(); }
    bool has_colour() const override { return colour_is_wanted(); }

private:
    void wait_for_event() {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, bell_.holds_device() ? bell_lingers_ms : -1) != 0) {
            handle(event);
        } else {
            bell_.release_device();
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            input_.end();
        } else if (event.type == SDL_KEYDOWN) {
            if (const std::optional<int> key = key_code_of(event.key.keysym)) {
                input_.add(*key);
            }
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            picture_.show_again();
        }
    }

    descriptor stop_signals_ = catch_stop_signals();
    desktop video_;
    window_handle window_;
    sdl_picture picture_{window_.get()};
    sdl_bell bell_;
    signal_relay relay_{stop_signals_};
    key_queue input_;
};

}  // namespace

std::unique_ptr<pixel_console> open_pixel_window(const std::string& title) {
    auto window = std::make_unique<window_console>(title);
    return window->is_open() ? std::move(window) : nullptr;
}

}  // namespace drills
