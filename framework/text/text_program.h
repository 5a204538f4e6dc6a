#pragma once

#include "framework/topic.h"

namespace drills {

/// The whole of a text program's `main`.
int run_text_program(topic (*make_topic)(), int argc, char** argv);

}  // namespace drills
