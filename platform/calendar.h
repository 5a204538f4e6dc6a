#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace drills {

/// Tells the calendar time in whole seconds.
using calendar = std::function<std::int64_t()>;

inline std::int64_t system_calendar() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace drills
