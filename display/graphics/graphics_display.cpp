/*
 * Sets up the screen that the windows are drawn on, works out its character cells and colours, and
 * shuts it down again. `start_graphics` has to run first, because the cell sizes and the status
 * row come from what the kernel reports. Drawing changes the picture in memory, and `get_key` puts
 * that picture on the console before it waits.
 */
#include "display/graphics/graphics_display.h"

namespace drills {
namespace {

using namespace pc_colour;

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;

// One row for each `window_style`, in the order of the enumeration, which `colours` uses as the
// index.
constexpr std::array<style_colours, 4> colour_styles{{
    {light_grey, black, light_grey, black, blue, white},
    {light_grey, black, light_grey, black, brown, white},
    {light_grey, black, red, white, black, white},
    {red, white, red, white, light_grey, black},
}};

void measure_screen(graphics_display& display) {
    const auto query = [&display](device_query index) { return kernel_query_device(display.kernel, index); };
    display.colour_display = query(device_query::bits_per_plane) != 1 || query(device_query::planes) != 1;
    display.cell_width = query(device_query::width) / screen_columns;
    // Rounds to the nearest pixel: a height of 340 would give (340 + 12) / 25 = 14, where plain
    // division gives 13.
    display.cell_height = (query(device_query::height) + screen_rows / 2) / screen_rows;
}

void use_monochrome_styles(graphics_display& display) {
    constexpr style_colours dark_on_light{light_grey, black, light_grey, black, light_grey, black};
    constexpr style_colours light_on_dark{black, white, black, white, black, white};
    if (!display.colour_display) {
        display.window_styles = {dark_on_light, light_on_dark, light_on_dark, dark_on_light};
    }
}

}  // namespace

graphics_display start_graphics(pixel_console& console, const graphics_form& form) {
    const window_rect screen = kernel_get_screen_rect();
    graphics_display display{
        .kernel = graphics_kernel(console), .form = form, .screen_window = screen, .window_styles = colour_styles};
    kernel_set_mode(display.kernel, kernel_mode::graphics);
    measure_screen(display);
    // Must follow `measure_screen`, which sets `colour_display`; the status row below likewise
    // needs `cell_height`.
    use_monochrome_styles(display);
    kernel_set_rect(display.status_window, screen.left, screen.bottom - display.cell_height, screen.right,
                    screen.bottom);
    kernel_startup_setting(display.kernel, 0, 2);  // the pen runs through the middle of a line of text
    return display;
}

void stop_graphics(graphics_display& display, stop_reason reason) {
    kernel_end_graphics(display.kernel);
    kernel_set_mode(display.kernel, kernel_mode::off);
    // Thrown last, so the mode is already off when the error reaches a handler.
    if (reason == stop_reason::insufficient_memory) {
        throw fatal_error(insufficient_memory_text);
    }
}

int get_key(graphics_display& display) {
    display.kernel.console.show(display.kernel.screen);
    return display.kernel.console.read_key();
}

void beep(graphics_display& display) {
    display.kernel.console.ring_bell();
}

}  // namespace drills
