/*
 * Draws points, lines, text and rectangles into a picture in memory, one byte to a pixel and 16
 * colours. The drawing calls end in `paint` or `fill`, which cut their rectangle to the clip and
 * then write without further checks. That works because `kernel_set_mode` and `kernel_set_clip`
 * keep the clip on the screen. Colours and pen live in a small state that callers can save and put
 * back. Until the graphics mode is set the clip is empty and drawing has no effect.
 */
#include "display/graphics/kernel.h"

#include <algorithm>
#include <cstdlib>

namespace drills {
namespace {

// Four bits to a colour, so that two pixels fit in a byte of a saved image.
constexpr int colour_bits = 0x0F;

// Rectangles that do not meet give a right edge left of the left one, or a bottom above the top:
// columns 0 to 9 and 20 to 29 give left 20, right 9. Loops over such a result do not run.
window_rect intersection(const window_rect& a, const window_rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool contains(const window_rect& rect, int x, int y) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

// Both ends count, so 3 to 5 is 3. An empty span is raised to 0 before the cast, which would turn
// a negative number into a huge one.
std::size_t span_of(int first, int last) {
    return static_cast<std::size_t>(std::max(last - first + 1, 0));
}

/// Gives every pixel of `rect` inside the clip the colour `colour_at(x, y)`.
void paint(graphics_kernel& kernel, const window_rect& rect, const auto& colour_at) {
    // `colour_at` gets screen coordinates and is asked only about pixels inside the clip.
    const window_rect area = intersection(rect, kernel.clip);
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::span<std::uint8_t> row = kernel.screen.row(y);
        for (int x = area.left; x <= area.right; ++x) {
            row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(colour_at(x, y));
        }
    }
}

void fill(graphics_kernel& kernel, const window_rect& rect, int colour) {
    const window_rect area = intersection(rect, kernel.clip);
    // The test of left against right matters here: in an empty area `area.left` may lie beyond the
    // end of the row, and the iterator must not be formed.
    for (int y = area.top; y <= area.bottom && area.left <= area.right; ++y) {
        std::fill_n(kernel.screen.row(y).begin() + area.left, span_of(area.left, area.right),
                    static_cast<std::uint8_t>(colour));
    }
}

/// A pixel's number in the saved image of `rect`: byte number / 2 holds it, an odd one in its upper half.
std::size_t image_position(const window_rect& rect, int x, int y) {
    // Rows follow each other without padding. In a rectangle 5 wide with its corner at (10, 20),
    // pixel (12, 21) is number 1 * 5 + 2 = 7, the upper half of byte 3.
    return span_of(rect.top, y - 1) * span_of(rect.left, rect.right) + span_of(rect.left, x - 1);
}

}  // namespace

// Drops the picture. The default rectangle ends at -1, so it holds no pixel; pen, colours and text
// anchor stay as they were.
void kernel_set_mode(graphics_kernel& kernel, kernel_mode mode) {
    kernel.screen = {};
    kernel.clip = mode == kernel_mode::graphics ? kernel_get_screen_rect() : window_rect{};
}

void kernel_startup_setting(graphics_kernel& kernel, int quarters_across, int quarters_down) {
    kernel.text_anchor_x = glyph_width * quarters_across / 4;
    kernel.text_anchor_y = glyph_height * quarters_down / 4;
}

void kernel_end_graphics(graphics_kernel& kernel) {
    kernel.state = {};
}

// Colour counts as 4 planes of one bit, monochrome as a single plane.
int kernel_query_device(const graphics_kernel& kernel, device_query index) {
    switch (index) {
        case device_query::width:
            return pixel_screen::width;
        case device_query::height:
            return pixel_screen::height;
        case device_query::bits_per_plane:
            return 1;
        case device_query::planes:
            return kernel.console.has_colour() ? 4 : 1;
    }
    return 0;
}

window_rect kernel_get_screen_rect() {
    return {0, 0, pixel_screen::width - 1, pixel_screen::height - 1};
}

void kernel_set_rect(window_rect& rect, int left, int top, int right, int bottom) {
    rect = {left, top, right, bottom};
}

void kernel_set_background(graphics_kernel& kernel, int colour) {
    kernel.state.background = colour & colour_bits;
}

void kernel_set_foreground(graphics_kernel& kernel, int colour) {
    kernel.state.foreground = colour & colour_bits;
}

void kernel_set_clip(graphics_kernel& kernel, const window_rect& rect) {
    kernel.clip = intersection(rect, kernel_get_screen_rect());
}

drawing_state kernel_save_state(const graphics_kernel& kernel) {
    return kernel.state;
}

void kernel_restore_state(graphics_kernel& kernel, const drawing_state& state) {
    kernel.state = state;
}

void kernel_move_to(graphics_kernel& kernel, int x, int y) {
    kernel.state.pen_x = x;
    kernel.state.pen_y = y;
}

// Steps along the longer axis and rounds the other. For 5 across and 2 down, y moves by 0, 0, 1,
// 1, 2, 2. Both ends are drawn.
void kernel_line_to(graphics_kernel& kernel, int x, int y) {
    const int dx = x - kernel.state.pen_x;
    const int dy = y - kernel.state.pen_y;
    // At least 1, because `part_of` divides by it; a line of no length still marks its point.
    const int steps = std::max({std::abs(dx), std::abs(dy), 1});
    const auto part_of = [steps](int distance, int step) {  // distance * step / steps, to the nearest pixel
        // Division cuts towards zero, so the half step is subtracted for negative distances to
        // make both directions mirror each other.
        return (2 * distance * step + (distance < 0 ? -steps : steps)) / (2 * steps);
    };
    for (int step = 0; step <= steps; ++step) {
        // Plotting leaves the pen alone, so each offset counts from the start of the line.
        kernel_plot(kernel, kernel.state.pen_x + part_of(dx, step), kernel.state.pen_y + part_of(dy, step));
    }
    kernel_move_to(kernel, x, y);
}

void kernel_plot(graphics_kernel& kernel, int x, int y) {
    fill(kernel, {x, y, x, y}, kernel.state.foreground);
}

void kernel_draw_char(graphics_kernel& kernel, char character, const typeface& face) {
    const drawing_state state = kernel.state;
    const glyph& picture = glyph_of(character, face);
    // The pen stands at the anchor inside the cell; going back by the anchor finds the top left
    // corner.
    const int left = state.pen_x - kernel.text_anchor_x;
    const int top = state.pen_y - kernel.text_anchor_y;
    paint(kernel, {left, top, left + glyph_width - 1, top + glyph_height - 1},
          [&](int x, int y) { return has_ink(picture, x - left, y - top) ? state.foreground : state.background; });
    // Moves on even if the clip hid the character, so the rest of a text keeps its place.
    kernel.state.pen_x += glyph_width;
}

void kernel_draw_text(graphics_kernel& kernel, std::string_view text, const typeface& face) {
    for (const char character : text) {
        kernel_draw_char(kernel, character, face);
    }
}

void kernel_fill_rect(graphics_kernel& kernel, const window_rect& rect) {
    fill(kernel, rect, kernel.state.background);
}

void kernel_erase_rect(graphics_kernel& kernel, const window_rect& rect) {
    kernel_fill_rect(kernel, rect);
}

void kernel_frame_rect(graphics_kernel& kernel, const window_rect& rect) {
    const int colour = kernel.state.foreground;
    fill(kernel, {rect.left, rect.top, rect.right, rect.top}, colour);
    fill(kernel, {rect.left, rect.bottom, rect.right, rect.bottom}, colour);
    fill(kernel, {rect.left, rect.top, rect.left, rect.bottom}, colour);
    fill(kernel, {rect.right, rect.top, rect.right, rect.bottom}, colour);
}

void kernel_invert_rect(graphics_kernel& kernel, const window_rect& rect) {
    // Flips all four bits, as 1 becomes 14; a second call brings the old colours back.
    paint(kernel, rect, [&kernel](int x, int y) { return kernel.screen.at(x, y) ^ colour_bits; });
}

void kernel_scroll_rect(graphics_kernel& kernel, const window_rect& rect, int dx, int dy) {
    // Source and target overlap, so pixels are read from a copy that the painting does not change.
    const pixel_screen before = kernel.screen;
    const window_rect source = intersection(rect, kernel_get_screen_rect());
    const int background = kernel.state.background;
    // Works backwards from the target: with `dy` at -14, row 30 takes its pixels from row 44. The
    // source is limited by the screen and not by the clip, so pixels just outside the clip can
    // move in.
    paint(kernel, rect,
          [&](int x, int y) { return contains(source, x - dx, y - dy) ? before.at(x - dx, y - dy) : background; });
}

std::size_t kernel_image_size(const window_rect& rect) {
    // Rounds up: 15 pixels need 8 bytes.
    return (span_of(rect.left, rect.right) * span_of(rect.top, rect.bottom) + 1) / 2;
}

void kernel_save_image(const graphics_kernel& kernel, const window_rect& rect, std::span<std::uint8_t> image) {
    // Pixels are added with OR, so the bytes must start at 0. Pixels off the screen remain 0.
    std::ranges::fill(image, 0);
    const window_rect area = intersection(rect, kernel_get_screen_rect());
    for (int y = area.top; y <= area.bottom; ++y) {
        std::size_t position = image_position(rect, area.left, y);
        for (int x = area.left; x <= area.right; ++x, ++position) {
            image[position / 2] |= static_cast<std::uint8_t>(kernel.screen.at(x, y) << (position % 2 * 4));
        }
    }
}

// `rect` must be the one the image was saved with, as positions count from its corner and width.
// What lies outside the clip is not put back.
void kernel_restore_image(graphics_kernel& kernel, const window_rect& rect, std::span<const std::uint8_t> image) {
    paint(kernel, rect, [rect, image](int x, int y) {
        const std::size_t position = image_position(rect, x, y);
        return image[position / 2] >> (position % 2 * 4) & colour_bits;
    });
}

}  // namespace drills
