#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/session.h"
#include "platform/keys.h"
#include "tests/support/memory_disk.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_console.h"

namespace drills {

struct sitting_start {
    int level = 1;
    int problem_set_number = 1;
    std::string student_name = "Ann";
    /// The calendar is held, so every set of a level is the same.
    int seed = 1235;
    bool in_colour = true;
};

/// A whole session in memory, played by a test key by key. The session runs on a thread of its own, but only while
/// the test waits for it: whenever a call returns, the session is waiting for a key or is over.
class sitting {
public:
    explicit sitting(std::string_view program, const sitting_start& start = {});
    sitting(const sitting&) = delete;
    sitting& operator=(const sitting&) = delete;
    ~sitting() { close(); }

    void press(const std::vector<int>& keys);
    /// One letter a problem: 'r' chooses the right alternative, 'w' the one after it, '-' a problem that is not asked.
    void answer(std::string_view marks);
    /// From a set's first screen to its closing prompt. `retry` is for a first try that is mostly wrong.
    void play_set(std::string_view first_try, std::string_view retry = {});
    /// Ends the input, as closing the window does.
    void close();
    /// `look` is called whenever the session asks for a key.
    void watch(std::function<void()> look) { look_ = std::move(look); }

    bool is_over() const { return over_; }
    /// The text of the `fatal_error` that ended the session, if one did.
    const std::string& failure() const { return failure_; }
    const session& state() const { return session_; }
    bool is_graphics() const { return std::holds_alternative<graphics_layout>(session_.subject.layout.screens); }
    std::string screen() const { return is_graphics() ? text_of(console.pixels) : text_of(console.cells); }
    std::string row(int number) const {
        return is_graphics() ? row_text(console.pixels, number) : row_text(console.cells, number);
    }
    std::string status_line() const { return row(cell_screen::rows - 1); }

    scripted_console console;
    memory_disk files;

private:
    enum class player { session, test };

    std::unique_ptr<edition> start_edition(const topic& subject, bool in_colour);
    void run();
    void let_session_run();
    void pass_turn(player next);
    void await_turn(player waiting);

    std::unique_ptr<edition> screens_;
    session session_;
    std::mutex turn_mutex_;
    std::condition_variable turn_passed_;
    player turn_ = player::session;
    std::function<void()> look_ = [] {};
    bool closed_ = false;
    bool over_ = false;
    std::string failure_;
    std::jthread thread_;
};

}  // namespace drills
