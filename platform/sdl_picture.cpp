/*
 * Draws a screen of PC colours onto a window's surface, enlarged and centred. `shown_` remembers
 * the last screen, so normally only pieces that differ are redrawn. If the surface's size has
 * changed, as on the first call, everything is fitted and drawn again. Fitting computes the
 * placement, column table and palette that drawing a piece relies on, so it must come first.
 */
#include "platform/sdl_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/environment.h"

namespace drills {

SDL_Point picture_size_in(SDL_Point room) {
    const int widest = std::min(room.x, room.y * pixel_screen::width / pixel_screen::height);
    const int whole = std::max(widest / pixel_screen::width, 1) * pixel_screen::width;
    // The whole factor wins if it reaches seven eighths of the widest fit. A room of 700 x 400
    // gives 640 x 350, since 640 is above 612; one of 1000 x 600 gives 1000 x 547, since 640 is
    // below 875.
    const int width = whole >= widest * 7 / 8 ? whole : widest;
    // Rounded up, so that a room of just this size gives this size again.
    return {width, (width * pixel_screen::height + pixel_screen::width - 1) / pixel_screen::width};
}

void sdl_picture::show(const pixel_screen& screen) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->w != surface_size_.x || surface->h != surface_size_.y) {
        shown_ = screen;
        show_again();
        return;
    }
    SDL_Rect changed{};
    for (int y = 0; y < pixel_screen::height; ++y) {
        const std::uint8_t* wanted = screen.row(y).data();
        std::uint8_t* shown = shown_.row(y).data();
        for (int x = 0; x < pixel_screen::width; x += piece_width) {
            if (std::memcmp(shown + x, wanted + x, piece_width) != 0) {
                std::memcpy(shown + x, wanted + x, piece_width);
                const SDL_Rect drawn = draw_piece(*surface, x, y);
                // The union grows into one rectangle around all changed pieces, so the window is
                // updated once.
                SDL_UnionRect(&changed, &drawn, &changed);
            }
        }
    }
    if (changed.h > 0) {
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
}

void sdl_picture::show_again() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        throw_if_out_of_memory();
        return;
    }
    fit_to(*surface);
    // Only a surface with margins needs clearing; otherwise the pieces cover it all.
    if (surface->w != picture_.w || surface->h != picture_.h) {
        SDL_FillRect(surface, nullptr, palette_[pc_colour::black]);
    }
    for (int y = 0; y < pixel_screen::height; ++y) {
        for (int x = 0; x < pixel_screen::width; x += piece_width) {
            draw_piece(*surface, x, y);
        }
    }
    SDL_UpdateWindowSurface(window_);
}

void sdl_picture::fit_to(const SDL_Surface& surface) {
    surface_size_ = {surface.w, surface.h};
    const SDL_Point size = picture_size_in(surface_size_);
    picture_ = {std::max((surface.w - size.x) / 2, 0), std::max((surface.h - size.y) / 2, 0), size.x, size.y};
    source_columns_.clear();
    for (int x = 0; x < pixel_screen::width; ++x) {
        // Needs `picture_` to be set already. Each column is entered as often as it is wide, which
        // makes `picture_.w` entries in all.
        source_columns_.insert(source_columns_.end(), static_cast<std::size_t>(place_of(x, 0, 1).w), x);
    }
    for (int colour = 0; Uint32 & entry : palette_) {
        const std::uint32_t rgb = rgb_of(colour++);
        entry = SDL_MapRGB(surface.format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    }
}

// Sizes are differences between rounded edges, so neighbours meet without gap or overlap. In a
// picture 1000 wide, columns 0, 1 and 2 start at 0, 2 and 3, and are 2, 1 and 2 wide.
SDL_Rect sdl_picture::place_of(int x, int y, int length) const {
    const auto left_of = [this](int column) {
        return (column * picture_.w + pixel_screen::width / 2) / pixel_screen::width;
    };
    const auto top_of = [this](int row) {
        return (row * picture_.h + pixel_screen::height / 2) / pixel_screen::height;
    };
    return {picture_.x + left_of(x), picture_.y + top_of(y), left_of(x + length) - left_of(x),
            top_of(y + 1) - top_of(y)};
}

SDL_Rect sdl_picture::draw_piece(SDL_Surface& surface, int x, int y) const {
    const std::uint8_t* const colours = shown_.row(y).data();
    const SDL_Rect place = place_of(x, y, piece_width);
    // In a window smaller than the picture, writing pixels directly would run past the surface,
    // whereas `SDL_FillRect` clips.
    const bool fits = place.x + place.w <= surface.w && place.y + place.h <= surface.h;
    if (!fits || surface.format->BytesPerPixel != sizeof(Uint32)) {  // slow, but right for any surface
        for (int column = x; column < x + piece_width; ++column) {
            const SDL_Rect pixel = place_of(column, y, 1);
            SDL_FillRect(&surface, &pixel, palette_[colours[column]]);
        }
        return place;
    }
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const std::ptrdiff_t row_length = surface.pitch / static_cast<int>(sizeof(Uint32));
    Uint32* const first = static_cast<Uint32*>(surface.pixels) + place.y * row_length + place.x;
    const auto sources = source_columns_.begin() + (place.x - picture_.x);
    std::transform(sources, sources + place.w, first, [&](int column) { return palette_[colours[column]]; });
    // All lines of an enlarged row are alike, so the first is copied downwards.
    for (int copy = 1; copy < place.h; ++copy) {
        std::copy_n(first, place.w, first + copy * row_length);
    }
    return place;
}

}  // namespace drills
