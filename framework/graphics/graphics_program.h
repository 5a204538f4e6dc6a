#pragma once

#include "framework/topic.h"

namespace drills {

/// The whole of a graphics program's `main`.
int run_graphics_program(topic (*make_topic)(), int argc, char** argv);

}  // namespace drills
