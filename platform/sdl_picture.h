#pragma once

#include <SDL.h>

#include <array>

#include "platform/pixel_screen.h"

namespace drills {

/// Keeps a screen on a window's surface: centred, and enlarged by a whole factor, so that every pixel stays sharp.
class sdl_picture {
public:
    explicit sdl_picture(SDL_Window* window) : window_(window) {}

    /// Sends only what changed.
    void show(const pixel_screen& screen);
    /// For a window that was resized or uncovered.
    void show_again();

private:
    /// The picture is compared and drawn in pieces of a row, so many pixels long.
    static constexpr int piece_width = 16;

    void fit_to(const SDL_Surface& surface);
    /// Returns the part of the surface that it covers.
    SDL_Rect draw_piece(SDL_Surface& surface, int x, int y) const;

    SDL_Window* window_;
    pixel_screen shown_;
    /// The size of the surface that the fields below suit.
    SDL_Point surface_size_{};
    SDL_Point origin_{};
    int scale_ = 1;
    std::array<Uint32, 16> palette_{};
};

}  // namespace drills
