#pragma once

#include <functional>

namespace drills {

/// While it lives, `last_act` is run if a library ends the process. X11's does so when the desktop goes away.
class exit_guard {
public:
    explicit exit_guard(std::function<void()> last_act);
    exit_guard(const exit_guard&) = delete;
    exit_guard& operator=(const exit_guard&) = delete;
    ~exit_guard() {
        *last_act_ = [] {};
    }

private:
    /// Owned by the exit handler, which cannot be taken back and so outlives the guard.
    std::function<void()>* last_act_;
};

}  // namespace drills
