#pragma once

#include <memory>

#include "platform/console.h"

namespace drills {

/// The terminal on the standard input and output; null if there is none. Throws `fatal_error` if its type is
/// unknown or cannot place the cursor.
std::unique_ptr<text_console> open_terminal();

}  // namespace drills
