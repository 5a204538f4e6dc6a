/*
 * Runs a session level by level and ends it in one of four ways: verdict, quit, end of input or
 * failure. `play_level` repeats problem sets and lets `judge_set` decide after each one, while
 * quitting and failing travel as exceptions from wherever they arise. The shared `session` carries
 * the level, set number and failures between these steps.
 */
#include <new>

#include "framework/messages.h"
#include "framework/one_set.h"
#include "framework/scoring.h"
#include "framework/session.h"
#include "framework/session_end.h"
#include "platform/console.h"

namespace drills {
namespace {

/// Plays sets until the level is passed (true) or has been failed too often.
bool play_level(session& current) {
    level_count count;
    current.level_failures = 0;
    for (;; ++current.problem_set_number) {
        const int set_result = run_problem_set(current);
        const set_outcome outcome = judge_set(count, set_result);
        if (outcome == set_outcome::level_passed) {
            current.level_score = level_score_after(count, set_result);
            // The return skips the loop's own step, so the number is advanced here; otherwise the
            // next level would repeat this set.
            ++current.problem_set_number;
            return true;
        }
        if (outcome == set_outcome::level_goes_on) {
            count = count_after(count, set_result);
            continue;
        }
        // Tested before this failure is counted, so the level is given up on the failure after the
        // last forgiven one.
        if (current.level_failures >= failures_forgiven) {
            return false;
        }
        if (outcome == set_outcome::too_few_points) {
            show_frankly_message(current);
        }
        solve_one_together(current);
        ++current.level_failures;
        // After a failure the level starts over, with nothing carried from earlier sets.
        count = {};
    }
}

// The verdict is shown after the last level is passed or a level is given up; quitting and ended
// input return before it.
void play_to_the_end(session& current) {
    try {
        while (current.level <= last_level && play_level(current)) {
            ++current.level;
        }
    } catch (const quit_confirmed&) {
        quit_session(current);
        return;
    } catch (const input_ended&) {
        abandon_session(current);
        return;
    }
    show_session_verdict(current);
}

}  // namespace

// These handlers also cover errors thrown while the session is being quit, abandoned or judged.
void run_session(session& current) {
    try {
        play_to_the_end(current);
    } catch (const std::bad_alloc&) {
        fail_session(current, insufficient_memory_text);
    } catch (const fatal_error& error) {
        fail_session(current, error.what());
    }
}

}  // namespace drills
