#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace drills {

/// Whether a condition comes true within the time that even a busy machine needs.
bool eventually(const std::function<bool()>& condition,
                std::chrono::microseconds between_looks = std::chrono::milliseconds(10));

/// A running command, killed with its owner. It inherits no display, colour or language settings, and reads nothing.
class child_process {
public:
    /// `settings` are NAME=VALUE.
    explicit child_process(const std::vector<std::string>& command, const std::vector<std::string>& settings = {},
                           const std::filesystem::path& directory = ".");
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;
    ~child_process();

    pid_t id() const { return id_; }
    void send_signal(int signal) const;
    /// Waits for the end. 128 + n after signal n; nothing if it does not end.
    std::optional<int> exit_status();

    std::string output() const { return streams_.read("output"); }
    std::string errors() const { return streams_.read("errors"); }

private:
    scratch_directory streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Runs a command to its end and returns what it printed. Throws if it fails.
std::string output_of(const std::vector<std::string>& command, const std::vector<std::string>& settings = {});

/// The time that all threads of a process have spent on a processor.
std::chrono::nanoseconds processor_time(pid_t process);

}  // namespace drills
