#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/pixel_screen.h"

namespace drills {

/// The size that a screen is shown at in a room: as large as fits in proportion, but enlarged by a whole factor, which
/// keeps all strokes equally thick, if that comes close. Never smaller than the screen itself.
SDL_Point picture_size_in(SDL_Point room);

/// Keeps a screen on a window's surface, centred and enlarged. Each pixel becomes a sharp block; none is left out.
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
    /// Where on the surface some pixels of a row belong.
    SDL_Rect place_of(int x, int y, int length) const;
    /// Returns the part of the surface that it covers.
    SDL_Rect draw_piece(SDL_Surface& surface, int x, int y) const;

    SDL_Window* window_;
    pixel_screen shown_;
    /// The size of the surface that the fields below suit.
    SDL_Point surface_size_{};
    SDL_Rect picture_{};
    /// For each column of the enlarged picture, the screen's column that it shows.
    std::vector<int> source_columns_;
    std::array<Uint32, 16> palette_{};
};

}  // namespace drills
