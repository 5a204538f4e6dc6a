#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/live/child_process.h"

namespace drills {

inline std::string binary_of(const std::string& program) {
    return DRILLS_BIN "/" + program;
}

/// The settings under which a program meets the faults of failing_machine.cpp.
inline std::vector<std::string> on_a_failing_machine() {
    return {"LD_PRELOAD=" DRILLS_FAILING_MACHINE, "ASAN_OPTIONS=verify_asan_link_order=0"};
}

/// Waits for some words to appear in what `read_screen` returns.
inline testing::AssertionResult comes_to_show(const std::function<std::string()>& read_screen,
                                              const std::string& words) {
    std::string screen;
    if (eventually([&] { return (screen = read_screen()).find(words) != std::string::npos; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << words << "\" never appeared on\n" << screen;
}

/// Whether a process comes to use no processor time at all for half a second.
inline bool falls_asleep(pid_t process) {
    return eventually([process] {
        const std::chrono::nanoseconds before = processor_time(process);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return processor_time(process) == before;
    });
}

}  // namespace drills
