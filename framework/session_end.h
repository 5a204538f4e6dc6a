#pragma once

#include "framework/session.h"

namespace drills {

/// Writes "rec" (where the next session starts) and adds a line to "record", once a session. Returns what went wrong.
std::string write_data_files(session& current);

/// The display or the memory has failed: writes the data files, and passes the reason on as a `fatal_error`.
[[noreturn]] void fail_session(session& current, const char* reason);

// The three ordinary ends of a session. Each writes the data files and stops the display, even if the input ends
// meanwhile; then it throws `fatal_error` if a file could not be written.

/// After the last level is passed, or a level is failed too often.
void show_session_verdict(session& current);

/// The student will come back to the set that was being played.
void quit_session(session& current);

/// The same when the input has ended, so that nobody can be asked for a disk.
void abandon_session(session& current);

}  // namespace drills
