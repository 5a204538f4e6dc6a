#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/console.h"
#include "platform/font.h"
#include "platform/pixel_screen.h"

namespace drills {

/// Pixel coordinates, x to the right and y down, edges included.
struct window_rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool operator==(const window_rect&) const = default;
};

struct drawing_state {
    int pen_x = 0;
    int pen_y = 0;
    int foreground = pc_colour::white;
    int background = pc_colour::black;
};

/// The picture being drawn and the pen that draws it. Nothing is ever drawn outside `clip` or off the screen.
struct graphics_kernel {
    explicit graphics_kernel(pixel_console& shown_on) : console(shown_on) {}

    pixel_console& console;
    pixel_screen screen;
    drawing_state state;
    window_rect clip;
    /// Where in a character's cell the pen stands.
    int text_anchor_x = 0;
    int text_anchor_y = 0;
};

enum class kernel_mode { off = 0, graphics = 256 };

enum class device_query { width = 10, height = 12, bits_per_plane = 18, planes = 20 };

/// Starts with a black screen; nothing is drawn while the mode is off.
void kernel_set_mode(graphics_kernel& kernel, kernel_mode mode);
/// Places the pen in a character's cell, in quarters of the cell from its top left corner.
void kernel_startup_setting(graphics_kernel& kernel, int quarters_across, int quarters_down);
void kernel_end_graphics(graphics_kernel& kernel);
int kernel_query_device(const graphics_kernel& kernel, device_query index);
window_rect kernel_get_screen_rect();
void kernel_set_rect(window_rect& rect, int left, int top, int right, int bottom);

void kernel_set_background(graphics_kernel& kernel, int colour);
void kernel_set_foreground(graphics_kernel& kernel, int colour);
void kernel_set_clip(graphics_kernel& kernel, const window_rect& rect);
drawing_state kernel_save_state(const graphics_kernel& kernel);
void kernel_restore_state(graphics_kernel& kernel, const drawing_state& state);

void kernel_move_to(graphics_kernel& kernel, int x, int y);
void kernel_line_to(graphics_kernel& kernel, int x, int y);
void kernel_plot(graphics_kernel& kernel, int x, int y);
/// Foreground on a cell of the background colour; the pen moves one cell right.
void kernel_draw_char(graphics_kernel& kernel, char character, const typeface& face = font);
void kernel_draw_text(graphics_kernel& kernel, std::string_view text, const typeface& face = font);

/// Both fill with the background colour.
void kernel_fill_rect(graphics_kernel& kernel, const window_rect& rect);
void kernel_erase_rect(graphics_kernel& kernel, const window_rect& rect);
void kernel_frame_rect(graphics_kernel& kernel, const window_rect& rect);
void kernel_invert_rect(graphics_kernel& kernel, const window_rect& rect);
/// Moves the contents; what they uncover takes the background colour.
void kernel_scroll_rect(graphics_kernel& kernel, const window_rect& rect, int dx, int dy);

/// A saved image takes four bits a pixel; `image` must hold `kernel_image_size` bytes.
std::size_t kernel_image_size(const window_rect& rect);
void kernel_save_image(const graphics_kernel& kernel, const window_rect& rect, std::span<std::uint8_t> image);
void kernel_restore_image(graphics_kernel& kernel, const window_rect& rect, std::span<const std::uint8_t> image);

}  // namespace drills
