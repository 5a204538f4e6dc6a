#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "framework/edition.h"
#include "framework/topic.h"
#include "platform/calendar.h"
#include "platform/disk.h"

namespace drills {

/// A level may be failed so often; the next failure ends the session.
constexpr int failures_forgiven = 2;

/// One student's sitting at one topic.
struct session {
    const topic& subject;
    edition& screens;
    disk& files;
    calendar clock;

    std::string student_name;
    /// One more than the last level once that is passed.
    int level = first_level;
    /// Runs on through the whole course.
    int problem_set_number = 1;
    int level_failures = 0;
    /// The share of the possible points won at the level last passed.
    float level_score = 0;
    bool verdict_reached = false;
    bool files_written = false;
    /// Set aside, so that the files can still be written when memory has run out.
    std::vector<char> spare_memory = std::vector<char>(16'384);

    random_state random;
    problem_set problems;
    std::array<int, problems_per_set> chosen_answer{};

    const posed_problem& problem_at(int i) const { return problems.at(static_cast<std::size_t>(i)); }
    int& chosen_at(int i) { return chosen_answer.at(static_cast<std::size_t>(i)); }
    bool is_right(int i) const { return chosen_answer.at(static_cast<std::size_t>(i)) == problem_at(i).correct_answer; }
};

/// Carries a confirmed quit out of whichever key loop it was asked in.
struct quit_confirmed : std::exception {};

/// Plays the levels and writes the data files, however the session ends. Throws `fatal_error` if they can't be written,
/// or if the session failed.
void run_session(session& current);

}  // namespace drills
