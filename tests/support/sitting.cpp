/*
 * Plays a session on its own thread and passes control between it and the test through turn_,
 * which turn_mutex_ guards. A key press gives the session the turn; it plays on until it wants a
 * key and none is left, then hands the turn back. As the two sides alternate, they share the
 * console and the flags without further locks.
 */
#include "tests/support/sitting.h"

#include <stdexcept>

#include "framework/graphics/graphics_edition.h"
#include "framework/text/text_edition.h"
#include "topics/catalogue.h"

namespace drills {

sitting::sitting(std::string_view program, const sitting_start& start)
    : screens_(start_edition(topic_of(program), start.in_colour)),
      session_{.subject = topic_of(program),
               .screens = *screens_,
               .files = files,
               .clock = [seed = start.seed] { return seed; },
               .student_name = start.student_name,
               .level = start.level,
               .problem_set_number = start.problem_set_number} {
    // Runs on the session's thread. After closing, it no longer hands over the turn, so read_key
    // finds no keys and ends the input.
    console.before_key = [this] {
        look_();
        if (console.keys.empty() && !closed_) {
            pass_turn(player::test);
            await_turn(player::session);
        }
    };
    thread_ = std::jthread([this] { run(); });
    // The session must reach its first wait, or its end, before the test may look at it.
    await_turn(player::test);
}

void sitting::press(const std::vector<int>& keys) {
    if (over_) {
        throw std::logic_error("a key was pressed after the session's end");
    }
    console.keys.assign(keys.begin(), keys.end());
    let_session_run();
}

void sitting::answer(std::string_view marks) {
    for (int i = 0; const char mark : marks) {
        // The slot is the number of key_down presses before key_enter. For correct answer 2, 'r'
        // presses it twice; 'w' takes the next slot, wrapping to 0 after the last. A '-' still
        // advances i, keeping marks and problems in step.
        const int slot = (session_.problem_at(i++).correct_answer + (mark == 'w' ? 1 : 0)) % choices_per_problem;
        if (mark != '-') {
            std::vector<int> keys(static_cast<std::size_t>(slot), key_down);
            keys.push_back(key_enter);
            press(keys);
        }
    }
}

void sitting::play_set(std::string_view first_try, std::string_view retry) {
    press({key_enter});
    answer(first_try);
    if (!retry.empty()) {
        press({key_enter});
        answer(retry);
    }
}

void sitting::close() {
    // Set before the session wakes, so that the wait below lasts until run() has finished.
    closed_ = true;
    if (!over_) {
        let_session_run();
    }
}

std::unique_ptr<edition> sitting::start_edition(const topic& subject, bool in_colour) {
    console.in_colour = in_colour;
    if (std::holds_alternative<text_layout>(subject.layout.screens)) {
        return std::make_unique<text_edition>(console, subject);
    }
    return std::make_unique<graphics_edition>(console, subject);
}

void sitting::run() {
    try {
        run_session(session_);
    } catch (const fatal_error& error) {
        failure_ = error.what();
    }
    // Must precede the handover, because the test reads it as soon as it has the turn.
    over_ = true;
    pass_turn(player::test);
}

void sitting::let_session_run() {
    pass_turn(player::session);
    await_turn(player::test);
}

void sitting::pass_turn(player next) {
    const std::lock_guard lock(turn_mutex_);
    turn_ = next;
    turn_passed_.notify_one();
}

void sitting::await_turn(player waiting) {
    std::unique_lock lock(turn_mutex_);
    // The condition also covers a turn that was passed before this wait began.
    turn_passed_.wait(lock, [this, waiting] { return turn_ == waiting; });
}

}  // namespace drills
