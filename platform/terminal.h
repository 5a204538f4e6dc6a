#pragma once

#include <memory>

#include "platform/console.h"

namespace drills {

/// The terminal on the standard input and output; null if there is none, or none that can place its cursor.
std::unique_ptr<text_console> open_terminal();

}  // namespace drills
