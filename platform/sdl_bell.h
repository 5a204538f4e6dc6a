#pragma once

#include <SDL.h>

namespace drills {

/// A short tone. The sound device is opened when the bell rings; where there is none, the bell is silent.
class sdl_bell {
public:
    sdl_bell() = default;
    sdl_bell(const sdl_bell&) = delete;
    sdl_bell& operator=(const sdl_bell&) = delete;
    ~sdl_bell() { release_device(); }

    void ring();

    /// An open device is fed silence without end, so it should be released once the tone has died away.
    bool holds_device() const { return device_ != 0; }
    void release_device();

private:
    void open_device();

    SDL_AudioDeviceID device_ = 0;
    bool has_no_device_ = false;
};

}  // namespace drills
