#include "platform/sdl_picture.h"

#include <algorithm>
#include <array>
#include <new>

namespace drills {
namespace {

void give_pc_palette(SDL_Surface& surface) {
    for (int colour = pc_colour::black; colour <= pc_colour::white; ++colour) {
        const std::uint32_t rgb = rgb_of(colour);
        const SDL_Color entry{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                              SDL_ALPHA_OPAQUE};
        SDL_SetPaletteColors(surface.format->palette, &entry, colour, 1);
    }
}

}  // namespace

sdl_picture::sdl_picture(SDL_Window* window) : window_(window) {}

void sdl_picture::show(const pixel_screen& screen) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->w != surface_size_.x || surface->h != surface_size_.y) {
        shown_ = screen;
        show_again();
        return;
    }
    SDL_Rect changed{};
    for (int y = 0; y < pixel_screen::height; ++y) {
        if (!std::equal(screen.row(y).begin(), screen.row(y).end(), shown_.row(y).begin())) {
            std::copy(screen.row(y).begin(), screen.row(y).end(), shown_.row(y).begin());
            draw_row(*surface, y);
            const SDL_Rect row{0, origin_.y + y * scale_, surface->w, scale_};
            SDL_UnionRect(&changed, &row, &changed);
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
    prepare(*surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    for (int y = 0; y < pixel_screen::height; ++y) {
        draw_row(*surface, y);
    }
    SDL_UpdateWindowSurface(window_);
}

void sdl_picture::prepare(const SDL_Surface& surface) {
    surface_size_ = {surface.w, surface.h};
    scale_ = std::max(std::min(surface.w / pixel_screen::width, surface.h / pixel_screen::height), 1);
    origin_ = {std::max((surface.w - pixel_screen::width * scale_) / 2, 0),
               std::max((surface.h - pixel_screen::height * scale_) / 2, 0)};
    enlarged_row_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixel_screen::width * scale_, 1, 8, SDL_PIXELFORMAT_INDEX8));
    if (!enlarged_row_) {
        throw std::bad_alloc();
    }
    give_pc_palette(*enlarged_row_);
}

void sdl_picture::draw_row(SDL_Surface& surface, int y) {
    auto* const enlarged = static_cast<Uint8*>(enlarged_row_->pixels);
    const auto scale = static_cast<std::size_t>(scale_);
    const std::span<const std::uint8_t> row = shown_.row(y);
    for (std::size_t copy = 0; copy < scale; ++copy) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            enlarged[x * scale + copy] = row[x];
        }
    }
    for (int copy = 0; copy < scale_; ++copy) {
        SDL_Rect place{origin_.x, origin_.y + y * scale_ + copy, 0, 0};
        SDL_BlitSurface(enlarged_row_.get(), nullptr, &surface, &place);
    }
}

}  // namespace drills
