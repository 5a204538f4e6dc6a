#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/topic.h"

namespace drills {

struct catalogue_entry {
    std::string program;
    topic subject;
};

/// Every program of the suite. The build writes the list from topics/CMakeLists.txt.
const std::vector<catalogue_entry>& catalogue();

/// Throws `std::invalid_argument` if there is no such program.
const topic& topic_of(std::string_view program);

/// The set that a program poses when the calendar yields `seed`.
problem_set problem_set_of(const topic& subject, int level, int seed);

/// The seeds are the odd numbers up to this one.
constexpr int last_seed = 9999;

}  // namespace drills
