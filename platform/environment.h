#pragma once

#include "platform/descriptor.h"

namespace drills {

/// Turns SIGINT, SIGTERM, SIGHUP and SIGQUIT into a descriptor that becomes readable, and stays so, when one arrives.
/// They stay blocked for the rest of the process: a second one must not cut the writing of the data files short.
/// Call it before any thread starts.
descriptor catch_stop_signals();

/// Whether an environment variable holds anything.
bool is_set(const char* variable);

/// NO_COLOR is how this platform reports a monochrome display.
inline bool colour_is_wanted() {
    return !is_set("NO_COLOR");
}

}  // namespace drills
