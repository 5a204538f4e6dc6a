#pragma once

#include <string_view>

#include "display/graphics/graphics_display.h"
#include "display/markup.h"

namespace drills {

/// Typesets a line at a content cell of a window, in the style's content colours.
void write_text_at(graphics_display& display, line_kind line_type, const window_rect& window, int column, int row,
                   std::string_view text, window_style style);

/// The width in cells of a marked-up text without fractions.
int markup_length(std::string_view text, renderer_variant renderer);

}  // namespace drills
