/*
 * Draws framed windows, row bands and the status line in pixels, from places given in character
 * cells. The rectangle that an opening call returns is what later work on the window starts from:
 * the content area, the band and the restore all derive from it. The display holds one saved image
 * and one clip, so a saved window has to be closed before another is opened, or the second image
 * replaces the first.
 */
#include "display/graphics/windows.h"

#include <new>

namespace drills {
namespace {

constexpr std::size_t largest_saved_image = 64000;

// Cell bounds leave out their right and bottom, pixel rectangles include them, hence the - 1. With
// cells 8 pixels wide, columns 2 to 5 become pixels 16 to 39.
window_rect pixels_of(const graphics_display& display, const cell_bounds& cells) {
    return {cells.left * display.cell_width, cells.top * display.cell_height, cells.right * display.cell_width - 1,
            cells.bottom * display.cell_height - 1};
}

window_rect inset(const window_rect& rect, int across, int down) {
    return {rect.left + across, rect.top + down, rect.right - across, rect.bottom - down};
}

void draw_window(graphics_display& display, const window_rect& outer, std::string_view title, window_style style) {
    graphics_kernel& kernel = display.kernel;
    const style_colours& colours = display.colours(style);
    const window_rect border = inset(outer, display.cell_width / 2, display.cell_height / 2);

    kernel_set_background(kernel, colours.outer_background);
    kernel_set_foreground(kernel, colours.border);
    kernel_fill_rect(kernel, outer);
    kernel_frame_rect(kernel, border);

    // The width left over: in a window 160 pixels wide, 4 characters of 8 pixels leave 128, so the
    // title starts 64 pixels in. It is not cut here and has to fit.
    const int beside_title = outer.right - outer.left + 1 - static_cast<int>(title.size()) * display.cell_width;
    kernel_set_background(kernel, colours.title_background);
    kernel_set_foreground(kernel, colours.title_text);
    kernel_move_to(kernel, outer.left + beside_title / 2, border.top);
    kernel_draw_text(kernel, title);

    kernel_set_background(kernel, colours.content_background);
    kernel_fill_rect(kernel, content_of(display, outer));
}

// False if the image is over the limit or memory runs out; a failed resize leaves the buffer as it
// was.
bool make_room_for_image(graphics_display& display, std::size_t bytes) {
    if (bytes > largest_saved_image) {
        return false;
    }
    try {
        display.saved_window_image.resize(bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

window_rect open_window(graphics_display& display, const cell_bounds& cells, std::string_view title,
                        window_style style) {
    window_rect outer = pixels_of(display, cells);
    outer.bottom += display.form.window_extra_height;
    draw_window(display, outer, title, style);
    return outer;
}

window_rect open_saved_window(graphics_display& display, const cell_bounds& cells, std::string_view title,
                              window_style style) {
    const window_rect outer = pixels_of(display, cells);
    if (!make_room_for_image(display, kernel_image_size(outer))) {
        stop_graphics(display, stop_reason::insufficient_memory);
    }
    // Has to come before draw_window, which paints over these pixels.
    kernel_save_image(display.kernel, outer, display.saved_window_image);
    draw_window(display, outer, title, style);
    // Set last, because the frame and the title lie outside the content.
    kernel_set_clip(display.kernel, content_of(display, outer));
    return outer;
}

void close_saved_window(graphics_display& display, const window_rect& window) {
    kernel_set_clip(display.kernel, display.screen_window);
    kernel_restore_image(display.kernel, window, display.saved_window_image);
    // Moving in an empty vector gives the memory back; clear() would keep the capacity.
    display.saved_window_image = std::vector<std::uint8_t>();
}

window_rect content_of(const graphics_display& display, const window_rect& window) {
    return inset(window, display.cell_width, display.cell_height);
}

void invert_row_band(graphics_display& display, const window_rect& window, int row) {
    const band_form& form = display.form.band;
    window_rect band = content_of(display, window);
    // Both edges are measured from this row's top, in cells 16 high 32 pixels down for row 2.
    // Inverting the same band twice restores it, so a second call with the same row removes it.
    const int row_top = band.top + row * display.cell_height;
    band.top = row_top - form.rows_above * display.cell_height - form.pixels_above;
    band.bottom = row_top + display.cell_height - 1 + form.pixels_below;
    kernel_invert_rect(display.kernel, band);
}

void write_status_line(graphics_display& display, std::string_view prompt) {
    graphics_kernel& kernel = display.kernel;
    const window_rect& status = display.status_window;
    const drawing_state callers_state = kernel_save_state(kernel);
    kernel_set_background(kernel, pc_colour::black);
    kernel_set_foreground(kernel, pc_colour::light_grey);
    kernel_erase_rect(kernel, status);
    kernel_move_to(kernel, status.left + display.cell_width, status.top + display.cell_height / 2);
    kernel_draw_text(kernel, prompt);
    kernel_restore_state(kernel, callers_state);
}

}  // namespace drills
