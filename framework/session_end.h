#pragma once

#include "framework/session.h"

namespace drills {

// The three ends of a session. Each writes "rec" (where the next session starts), adds a line to "record" and stops
// the display, even if the input ends meanwhile; then it throws `fatal_error` if a file could not be written.

/// After the last level is passed, or a level is failed too often.
void show_session_verdict(session& current);

/// The student will come back to the set that was being played.
void quit_session(session& current);

/// The same when the input has ended, so that nobody can be asked for a disk.
void abandon_session(session& current);

}  // namespace drills
