#pragma once

#include <memory>
#include <string>

#include "platform/console.h"

namespace drills {

/// A resizable window on the desktop; null where there is no display.
std::unique_ptr<pixel_console> open_pixel_window(const std::string& title);

}  // namespace drills
