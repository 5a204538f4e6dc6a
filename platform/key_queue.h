#pragma once

#include <chrono>
#include <deque>
#include <thread>

#include "platform/console.h"

namespace drills {

/// The keys pressed and not yet read. Those pressed before the input ended are still served.
class key_queue {
public:
    void add(int key) {
        if (!ended_) {
            keys_.push_back(key);
        }
    }

    void end() { ended_ = true; }

    bool is_ready() const { return ended_ || !keys_.empty(); }

    /// Only when ready.
    int take() {
        if (keys_.empty()) {
            throw input_ended{};
        }
        const int key = keys_.front();
        keys_.pop_front();
        return key;
    }

    /// Once the input has ended nobody is watching, so nothing is waited for.
    void pause(std::chrono::microseconds time) const {
        if (!ended_) {
            std::this_thread::sleep_for(time);
        }
    }

private:
    std::deque<int> keys_;
    bool ended_ = false;
};

}  // namespace drills
