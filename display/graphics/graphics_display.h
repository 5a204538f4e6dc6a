#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/graphics/graphics_form.h"
#include "display/graphics/kernel.h"

namespace drills {

enum class window_style { full_screen, problem, reading, message };

struct style_colours {
    int outer_background;
    int border;
    int title_background;
    int title_text;
    int content_background;
    int content_text;
};

/// The screen of a graphics program, measured in 80 x 25 character cells.
struct graphics_display {
    graphics_kernel kernel;
    graphics_form form;
    int cell_width = 0;
    int cell_height = 0;
    bool colour_display = true;
    window_rect screen_window;
    /// The bottom row of cells.
    window_rect status_window;
    std::array<style_colours, 4> window_styles{};
    /// What lies under the saved window; only one is open at a time.
    std::vector<std::uint8_t> saved_window_image;

    const style_colours& colours(window_style style) const { return window_styles[static_cast<std::size_t>(style)]; }
};

graphics_display start_graphics(pixel_console& console, const graphics_form& form);

enum class stop_reason { finished, insufficient_memory };

/// For lack of memory it also ends the program, by throwing `fatal_error`.
void stop_graphics(graphics_display& display, stop_reason reason);

/// Shows what has been drawn and waits for a key.
int get_key(graphics_display& display);
void beep(graphics_display& display);

}  // namespace drills
