#include "platform/sdl_picture.h"

#include <algorithm>
#include <cstring>

namespace drills {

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
        return;
    }
    fit_to(*surface);
    if (surface->w != pixel_screen::width * scale_ || surface->h != pixel_screen::height * scale_) {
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
    scale_ = std::max(std::min(surface.w / pixel_screen::width, surface.h / pixel_screen::height), 1);
    origin_ = {std::max((surface.w - pixel_screen::width * scale_) / 2, 0),
               std::max((surface.h - pixel_screen::height * scale_) / 2, 0)};
    for (int colour = 0; Uint32 & entry : palette_) {
        const std::uint32_t rgb = rgb_of(colour++);
        entry = SDL_MapRGB(surface.format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    }
}

SDL_Rect sdl_picture::draw_piece(SDL_Surface& surface, int x, int y) const {
    const std::span<const std::uint8_t> piece = shown_.row(y).subspan(static_cast<std::size_t>(x), piece_width);
    const SDL_Rect place{origin_.x + x * scale_, origin_.y + y * scale_, piece_width * scale_, scale_};
    const bool fits = place.x + place.w <= surface.w && place.y + place.h <= surface.h;
    if (!fits || surface.format->BytesPerPixel != sizeof(Uint32)) {  // slow, but right for any surface
        SDL_Rect pixel{place.x, place.y, scale_, scale_};
        for (const std::uint8_t colour : piece) {
            SDL_FillRect(&surface, &pixel, palette_[colour]);
            pixel.x += scale_;
        }
        return place;
    }
    const std::ptrdiff_t row_length = surface.pitch / static_cast<int>(sizeof(Uint32));
    Uint32* const first = static_cast<Uint32*>(surface.pixels) + place.y * row_length + place.x;
    for (int copy = 0; copy < scale_; ++copy) {
        for (std::ptrdiff_t column = copy; const std::uint8_t colour : piece) {
            first[column] = palette_[colour];
            column += scale_;
        }
    }
    for (int copy = 1; copy < scale_; ++copy) {
        std::copy_n(first, place.w, first + copy * row_length);
    }
    return place;
}

}  // namespace drills
