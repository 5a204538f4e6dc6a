/*
 * Plays a short sine tone through SDL's audio queue. Ringing opens the device if none is held, and
 * a failed opening is remembered, so later rings do not try again. Releasing closes the device but
 * lets the next ring open it anew.
 */
#include "platform/sdl_bell.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/descriptor.h"

namespace drills {
namespace {

constexpr int samples_a_second = 22050;
constexpr double pitch_in_hertz = 880;
constexpr double loudness = 6000;

using tone = std::array<Sint16, samples_a_second / 8>;

tone make_tone() {
    tone samples{};
    for (double i = 0; Sint16 & sample : samples) {
        // Half a sine wave over the whole tone: 0 at the first of the 2756 samples, 1 at sample
        // 1378, so the peak stays near 6000, well within 16 bits.
        const double swell = std::sin(std::numbers::pi * i / samples.size());  // no click at either end
        const double wave = std::sin(2 * std::numbers::pi * pitch_in_hertz * i / samples_a_second);
        sample = static_cast<Sint16>(loudness * swell * wave);
        ++i;
    }
    return samples;
}

/// Sound libraries complain at length on the standard error when they find no device.
class muted_standard_error {
public:
    // The temporary descriptor closes at once, but its duplicate on standard error stays.
    muted_standard_error() { dup2(descriptor(open("/dev/null", O_WRONLY)).get(), STDERR_FILENO); }
    ~muted_standard_error() { dup2(unmuted_.get(), STDERR_FILENO); }

private:
    // Initialized before the constructor's body runs, so it still refers to the real standard
    // error.
    descriptor unmuted_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}  // namespace

void sdl_bell::ring() {
    if (!holds_device() && !has_no_device_) {
        open_device();
    }
    // While an earlier tone is still queued, another ring adds nothing.
    if (holds_device() && SDL_GetQueuedAudioSize(device_) == 0) {
        const tone samples = make_tone();
        SDL_QueueAudio(device_, samples.data(), sizeof samples);
    }
}

void sdl_bell::open_device() {
    const muted_standard_error muted;
    const SDL_AudioSpec wanted{.freq = samples_a_second, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // SDL opens devices paused. If opening failed, the subsystem is shut down again to balance
        // its start.
        holds_device() ? SDL_PauseAudioDevice(device_, 0) : SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    has_no_device_ = !holds_device();
}

void sdl_bell::release_device() {
    if (holds_device()) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // or it would keep looking for new devices
        device_ = 0;
    }
}

}  // namespace drills
