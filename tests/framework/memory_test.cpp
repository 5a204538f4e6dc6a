// Memory runs out at every allocation in turn. A test program of its own, because it replaces `operator new`.

#include <gmock/gmock.h>
#include <malloc.h>

#include <sstream>

#include "display/text/lifecycle.h"
#include "framework/graphics/graphics_edition.h"
#include "framework/program.h"
#include "framework/text/text_edition.h"
#include "tests/framework/both_editions.h"
#include "tests/support/scratch_directory.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

/// So many allocations are granted. After that there is only the memory that is given back.
struct scarcity {
    int allocations_left = 0;
    std::size_t bytes_given_back = 0;

    bool grants(std::size_t size) {
        if (allocations_left-- > 0) {
            return true;
        }
        const bool has_room = size <= bytes_given_back;
        bytes_given_back -= has_room ? size : 0;
        return has_room;
    }

    bool has_run_out() const { return allocations_left < 0; }
    void take_back(std::size_t size) { bytes_given_back += has_run_out() ? size : 0; }
};

std::optional<scarcity>& scarce_memory() {
    static std::optional<scarcity> memory;
    return memory;
}

TEST(without_memory, a_text_window_is_refused_and_nothing_changes) {
    scripted_console console;
    tw_system tw(console);
    tw_init(tw, false);
    const auto open = [&tw] { return tw_open_window_simple(tw, {0, 0, 9, 60}, "a title that needs memory too"); };
    for (const int allocations : {0, 1}) {
        scarce_memory() = scarcity{allocations};
        const int window = open();
        scarce_memory().reset();
        EXPECT_EQ(window, -1);
        EXPECT_EQ(tw.tw_open_count, 0);
    }
    EXPECT_EQ(open(), 1);
}

std::unique_ptr<edition> edition_of(const topic& subject, scripted_console& console) {
    if (std::holds_alternative<text_layout>(subject.layout.screens)) {
        return std::make_unique<text_edition>(console, subject);
    }
    return std::make_unique<graphics_edition>(console, subject);
}

using whenever_memory_runs_out = both_editions;

TEST_P(whenever_memory_runs_out, the_program_says_so_and_keeps_the_students_place) {
    const topic& subject = topic_of(GetParam());
    for (int allocations = 0; !HasFailure(); ++allocations) {
        SCOPED_TRACE("after " + std::to_string(allocations) + " allocations");
        const scratch_directory directory;
        directory_disk files(directory.path());
        scripted_console console;
        console.keys = {key_f1,    key_page_down, key_escape, key_enter, key_enter,
                        key_enter, key_enter,     key_escape, key_escape};
        const std::unique_ptr<edition> screens = edition_of(subject, console);
        session current{subject, *screens, files, [] { return 1235; }, "Ann", 2, 7};
        std::ostringstream errors(std::string(80, '\0'));  // like the standard error, it needs no more memory
        const int status = run_program(std::vector{"drill", "Ann", "2", "7"}, errors, [&](const auto&) {
            scarce_memory() = scarcity{allocations};
            run_session(current);
        });
        const bool ran_out = std::exchange(scarce_memory(), std::nullopt).value_or(scarcity{}).has_run_out();

        EXPECT_EQ(status, ran_out ? exit_failed : exit_finished);
        EXPECT_STREQ(errors.str().c_str(), ran_out ? "\nInsufficient Memory\n" : "");
        EXPECT_THAT(directory.names(), testing::ElementsAre("rec", "record"));
        EXPECT_THAT(directory.read("rec"), testing::StartsWith("2 7 "));
        EXPECT_THAT(directory.read("record"), testing::MatchesRegex("topic ..., 18 problems, level 2\n"));
        if (!ran_out) {
            EXPECT_GT(allocations, 0);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(edition, whenever_memory_runs_out, testing::Values(graphics_program, text_program),
                         edition_name);

}  // namespace
}  // namespace drills

// Not inlined, or the compiler would take `free` for the wrong match to `new`.

[[gnu::noinline]] void* operator new(std::size_t size) {
    std::optional<drills::scarcity>& memory = drills::scarce_memory();
    void* block = !memory || memory->grants(size) ? std::malloc(size) : nullptr;
    return block != nullptr ? block : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (std::optional<drills::scarcity>& memory = drills::scarce_memory()) {
        memory->take_back(malloc_usable_size(block));
    }
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
