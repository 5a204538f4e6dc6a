#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "framework/command_line.h"
#include "framework/edition.h"
#include "framework/topic.h"

namespace drills {

constexpr int exit_finished = 0;
constexpr int exit_failed = 1;
constexpr int exit_bad_usage = 2;

/// Reads the command line (`words` starts with the program's name), lets `play` open a display and play on it, and
/// returns the exit status. What goes wrong is written to `errors`, by when `play` has given its display back.
int run_program(std::span<const char* const> words, std::ostream& errors,
                const std::function<void(const command_line&)>& play);

/// A session by the real calendar, with its data files in the current directory.
void play_session(const topic& subject, edition& screens, const command_line& start);

/// "7.1 FINDING ROOTS"
std::string topic_name(const topic_layout& layout);

}  // namespace drills
