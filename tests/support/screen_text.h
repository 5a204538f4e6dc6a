#pragma once

#include <string>

#include "platform/cell_screen.h"
#include "platform/pixel_screen.h"

namespace drills {

/// What a student reads on a row of a screen, in UTF-8. In a picture, cells that hold no letter read as blanks.
std::string row_text(const pixel_screen& screen, int row);
std::string row_text(const cell_screen& screen, int row);

std::string text_of(const auto& screen) {
    std::string text;
    for (int row = 0; row < cell_screen::rows; ++row) {
        text += row_text(screen, row) + "\n";
    }
    return text;
}

}  // namespace drills
