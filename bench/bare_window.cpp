// The yardstick: a window of the programs' size that does nothing but show another grey on every key.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 700, SDL_WINDOW_RESIZABLE);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return 1;
    }
    SDL_Event event{};
    for (Uint8 grey = 0xAA; event.type != SDL_QUIT; grey ^= 0xFF) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, grey, grey, grey));
        SDL_UpdateWindowSurface(window);
        while (SDL_WaitEvent(&event) != 0 && event.type != SDL_KEYDOWN && event.type != SDL_QUIT) {
        }
    }
    SDL_Quit();
}
