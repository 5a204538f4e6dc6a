#pragma once

#include <SDL.h>

#include <memory>

#include "platform/pixel_screen.h"

namespace drills {

/// Keeps a screen on a window's surface: centred, and enlarged by a whole factor, so that every pixel stays sharp.
class sdl_picture {
public:
    explicit sdl_picture(SDL_Window* window);

    /// Sends only the rows that changed.
    void show(const pixel_screen& screen);
    /// For a window that was resized or uncovered.
    void show_again();

private:
    void prepare(const SDL_Surface& surface);
    void draw_row(SDL_Surface& surface, int y);

    SDL_Window* window_;
    pixel_screen shown_;
    /// The size of the surface that `scale_` and `enlarged_row_` suit.
    SDL_Point surface_size_{};
    SDL_Point origin_{};
    int scale_ = 1;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> enlarged_row_{nullptr, SDL_FreeSurface};
};

}  // namespace drills
