// Memory runs out at every allocation in turn.

#include <gmock/gmock.h>

#include "display/text/lifecycle.h"
#include "framework/graphics/graphics_edition.h"
#include "framework/text/text_edition.h"
#include "tests/framework/both_editions.h"
#include "tests/framework/scarce_memory.h"
#include "tests/support/scratch_directory.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

// With 0 the first allocation fails, with 1 the second. The title is too long for the buffer
// inside a usual std::string, so it has to be allocated too.
TEST(without_memory, a_text_window_is_refused_and_nothing_changes) {
    scripted_console console;
    tw_system tw(console);
    tw_init(tw, false);
    const auto open = [&tw] { return tw_open_window_simple(tw, {0, 0, 9, 60}, "a title that needs memory too"); };
    for (const int allocations : {0, 1}) {
        int window = 0;
        EXPECT_TRUE(runs_out_of_memory(allocations, [&] { window = open(); }));
        EXPECT_EQ(window, -1);
        EXPECT_EQ(tw.tw_open_count, 0);
    }
    // The first handle is still free, so the refused attempts used none up.
    EXPECT_EQ(open(), 1);
}

// The layout's variant decides: a text layout gets the text edition, anything else the graphics
// edition.
std::unique_ptr<edition> edition_of(const topic& subject, scripted_console& console) {
    if (std::holds_alternative<text_layout>(subject.layout.screens)) {
        return std::make_unique<text_edition>(console, subject);
    }
    return std::make_unique<graphics_edition>(console, subject);
}

using whenever_memory_runs_out = both_editions;

TEST_P(whenever_memory_runs_out, the_session_says_so_and_keeps_the_students_place) {
    const topic& subject = topic_of(GetParam());
    // Allows one allocation more each time, until a session gets through without running out. The
    // first failed expectation also ends the loop, which might otherwise go on for ever.
    for (int allocations = 0; !HasFailure(); ++allocations) {
        SCOPED_TRACE("after " + std::to_string(allocations) + " allocations");
        const scratch_directory directory;
        directory_disk files(directory.path());
        scripted_console console;
        console.keys = {key_f1,    key_page_down, key_escape, key_enter, key_enter,
                        key_enter, key_enter,     key_escape, key_escape};
        const std::unique_ptr<edition> screens = edition_of(subject, console);
        // Built before the limit applies, so that only what `run_session` allocates is counted.
        session current{subject, *screens, files, [] { return 1235; }, "Ann", 2, 7};
        bool finished = false;
        std::string failure(80, ' ');  // room to note it in, without an allocation
        const bool ran_out = runs_out_of_memory(allocations, [&] {
            // Caught inside the work, because `runs_out_of_memory` passes exceptions on and would
            // then return no answer.
            try {
                run_session(current);
                finished = true;
            } catch (const fatal_error& error) {
                failure = error.what();
            }
        });

        // Running out must always end in this message: a session that finishes in spite of it
        // fails here as well.
        EXPECT_EQ(finished ? "" : failure, ran_out ? "\nInsufficient Memory\n" : "");
        EXPECT_THAT(directory.names(), testing::ElementsAre("rec", "record"));
        EXPECT_THAT(directory.read("rec"), testing::StartsWith("2 7 "));
        // Six sets of three problems come before set 7, hence 18.
        EXPECT_THAT(directory.read("record"), testing::MatchesRegex("topic ..., 18 problems, level 2\n"));
        if (!ran_out) {
            // A session that passes with no allocation granted would mean that the limit has no
            // effect.
            EXPECT_GT(allocations, 0);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(edition, whenever_memory_runs_out, testing::Values(graphics_program, text_program),
                         edition_name);

}  // namespace
}  // namespace drills
