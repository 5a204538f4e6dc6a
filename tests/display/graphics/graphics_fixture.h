/*
 * Gives graphics tests a display on a scripted console and two ways to look at its pixels: as a
 * picture with one character a pixel, or as the rectangle that changed since an earlier screen.
 * Rectangles include their right and bottom edges.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/graphics/graphics_display.h"
#include "tests/support/scripted_console.h"

namespace drills {

/// Rows of pixels: '.' black, '#' white, any other colour as its hexadecimal digit.
using picture = std::vector<std::string>;

class graphics_fixture : public testing::Test {
protected:
    picture picture_of(const window_rect& area) const {
        picture rows;
        for (int y = area.top; y <= area.bottom; ++y) {
            std::string& row = rows.emplace_back();
            for (int x = area.left; x <= area.right; ++x) {
                row += ".123456789abcde#"[screen.at(x, y)];
            }
        }
        return rows;
    }

    /// The smallest rectangle around all pixels that differ from those of another screen.
    window_rect changed_since(const pixel_screen& before) const {
        // Starts inside out, so two equal screens give {640, 350, -1, -1}. Rows are visited
        // downwards, so the bottom is simply the latest row that differs.
        window_rect bounds{pixel_screen::width, pixel_screen::height, -1, -1};
        for (int y = 0; y < pixel_screen::height; ++y) {
            for (int x = 0; x < pixel_screen::width; ++x) {
                if (screen.at(x, y) != before.at(x, y)) {
                    bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x), y};
                }
            }
        }
        return bounds;
    }

    // The order matters: `display` is built on `console`, and the two references lead into
    // `display`.
    scripted_console console;
    graphics_display display = start_graphics(console, {});
    graphics_kernel& kernel = display.kernel;
    const pixel_screen& screen = kernel.screen;
};

inline std::ostream& operator<<(std::ostream& out, const window_rect& rect) {
    return out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

}  // namespace drills
