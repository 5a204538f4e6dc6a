/*
 * Plays single problem sets in both editions and checks the screen, the bell and the stored
 * answers. A sitting takes a string of tries, r for right and w for wrong, or separate keys; the
 * second string is the retry, where - stands for a problem that was right at once. The last tests
 * concern the solution window of the graphics edition alone. Bells are counted from the start of a
 * sitting, so an expected number includes the keys of earlier steps.
 */
#include <set>

#include "platform/code_page.h"
#include "tests/framework/both_editions.h"

namespace drills {
namespace {

using testing::ContainsRegex;
using testing::Not;

using one_set = both_editions;

TEST_P(one_set, the_bar_wraps_round_and_other_keys_ring) {
    sitting ann(GetParam(), {.problem_set_number = 12});
    EXPECT_THAT(ann.screen(), shows("Problem Set #12", "Problem 1", "Problem 3", "When ready, press"));
    // The first three keys ring, as the problem screen has no use for them; Enter opens the choice
    // window.
    ann.press({'x', key_down, key_f10, key_enter});
    EXPECT_THAT(ann.screen(), shows("Solutions for Problem 1", "to make a selection"));
    // Up from the first of four answers wraps to number 3. For the second problem Left rings, the
    // fourth bell, and five times Down goes once round and ends at 1. The third keeps 0.
    ann.press({key_up, key_enter, key_left, key_down, key_down, key_down, key_down, key_down, key_enter, key_enter});
    EXPECT_THAT(ann.state().chosen_answer, testing::ElementsAre(3, 1, 0));
    EXPECT_EQ(ann.console.bells, 4);
}

TEST_P(one_set, help_leaves_the_screen_as_it_found_it) {
    sitting ann(GetParam(), {.level = 2});
    // The Enter at the end of the first round leads from the problem screen to the choice window.
    for (const char* place : {"problem screen", "choice window"}) {
        const std::string before = ann.screen();
        // Down and Up cancel out, so that "more..." is on show again. The second F1 and the Enter
        // ring, which makes four bells over the two rounds.
        ann.press({key_f1, key_down, key_up, key_f1, key_enter});
        EXPECT_THAT(ann.screen(), shows(" Help ", "more...", "to exit Help.")) << place;
        ann.press({key_escape});
        EXPECT_EQ(ann.screen(), before);
        ann.press({key_enter});
    }
    EXPECT_EQ(ann.console.bells, 4);
}

// F10 explains a problem only if exactly one is still wrong in the end. With none or two left it
// rings, and with two the label is in the plural.
TEST_P(one_set, marks_messages_and_f10_follow_the_answers) {
    struct set_story {
        std::string first_try;
        std::string retry;
        std::string message;
        /// Empty if none is shown.
        std::string label;
        /// The problem that F10 explains; 0 if it only rings.
        int explained;
    };
    const set_story stories[] = {
        {"rrr", "", ", Ann!", "", 0},
        {"rrw", "", "To see the solution press key F10; press", "Correct answer:", 3},
        {"wrw", "r-r", "It's much better now, Ann!", "", 0},
        {"rww", "-wr", "It's better now, Ann. To see the solution press key F10.", "Correct answer:", 2},
        {"www", "wrr", "It's better now, Ann.", "Correct answer:", 1},
        {"www", "wrw", "Sorry about that, Ann! Let us solve one of your problems together.", "Correct answers:", 0},
    };
    for (const set_story& story : stories) {
        SCOPED_TRACE(story.first_try + " " + story.retry);
        sitting ann(GetParam());
        ann.play_set(story.first_try, story.retry);
        EXPECT_THAT(ann.screen(), shows(story.message));
        // The type is spelled out because the two matchers have different types and ?: needs a
        // common one.
        EXPECT_THAT(ann.row(3),
                    story.label.empty() ? testing::Matcher<std::string>(Not(shows("Correct"))) : shows(story.label));
        for (int i = 0; i < problems_per_set; ++i) {
            const std::string right = to_utf8(ann.state().problem_at(i).right());
            // Goes through the code page so that 57 counts columns; in UTF-8 it would count bytes.
            // The right answer stands there only beside a wrong one.
            const std::string far_right = to_utf8(from_utf8(ann.row(6 * i + 7)).substr(57));
            EXPECT_THAT(ann.row(6 * i + 8), shows(ann.state().is_right(i) ? "right" : "wrong"));
            EXPECT_EQ(far_right.starts_with(right), !ann.state().is_right(i)) << far_right;
        }
        ann.press({key_f1, key_f10});
        // F1 rings in either case, F10 only where there is nothing to explain.
        EXPECT_EQ(ann.console.bells, story.explained == 0 ? 2 : 1);
        if (story.explained != 0) {
            EXPECT_THAT(ann.screen(), shows("Step-by-Step Solution", "Problem " + std::to_string(story.explained)));
            ann.press({key_escape});
            EXPECT_THAT(ann.screen(), shows("Problem Set #2"));
        }
    }
}

TEST_P(one_set, encouragement_is_sterner_after_a_failed_set) {
    // A failed set before makes no difference to the first two rows, but gives "rww" the phrases
    // that "www" gets without one. "www" after a failure has a group of its own.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"rrr", true, "Well done|Very good|Great|Fantastic|Wonderful|Excellent"},
        {"rrw", true, "Good work|Good job|Keep it up|along great|You're on the right track|Way to go"},
        {"rww", false, "almost on the right track|done here|look at these|same as mine|quite have it|from mine"},
        {"rww", true, "sleeves|business|tacks|cigar|obvious|caps"},
        {"www", false, "sleeves|business|tacks|cigar|obvious|caps"},
        {"www", true, "concept|wavelength|communication problem|out of hand|hope|serious work here"},
    };
    for (const auto& [first_try, failed_before, phrases] : cases) {
        sitting ann(GetParam());
        if (failed_before) {
            fail_set(ann);
        }
        ann.play_set(first_try);
        EXPECT_THAT(ann.row(22), ContainsRegex("(" + phrases + "), Ann[.!]"));
    }
}

TEST_P(one_set, every_phrase_fits_with_the_longest_name) {
    std::set<std::string> first_lines;
    // Seeds are odd, hence the step of 2. The name has ten characters, the most that the command
    // line keeps.
    for (int seed = 1; seed < 100; seed += 2) {
        sitting student(GetParam(), {.student_name = "Wilhelmina", .seed = seed});
        fail_set(student);
        student.play_set("www");
        const std::string both_lines = student.row(22) + student.row(23);
        EXPECT_THAT(both_lines, shows(", Wilhelmina. ", "Try these problems again.", " when ready. "));
        EXPECT_THAT(both_lines, ContainsRegex("F1 (- Help|key)\\."));
        // This phrase leaves no room for the next sentence, which then has to start on the second
        // line.
        if (both_lines.find("trouble with this concept") != std::string::npos) {
            EXPECT_THAT(student.row(23), shows("Try these problems again. Press"));
        }
        first_lines.insert(student.row(22));
    }
    // The sternest group has six phrases. Fewer first lines would mean that some phrase was never
    // drawn and its fit not checked.
    EXPECT_EQ(first_lines.size(), 6U);
}

TEST_P(one_set, an_interruption_ends_a_graphics_prompt_but_not_a_text_prompt) {
    // Help that is closed again and a quit that is declined, here with F1, have the same effect:
    // graphics goes on to the retry, text still waits at its prompt.
    for (const std::vector<int>& interruption : {std::vector{key_f1, key_escape}, std::vector{key_escape, key_f1}}) {
        sitting ann(GetParam());
        ann.play_set("wwr");
        ann.press(interruption);
        EXPECT_THAT(ann.screen(), shows(ann.is_graphics() ? "Solutions for Problem 1" : "Try these problems again."));
    }
    sitting ann(GetParam());
    ann.play_set("rrr");
    ann.press({key_escape});
    EXPECT_THAT(ann.status_line(), shows("again. Press any other key to continue this session."));
    ann.press({key_enter});
    EXPECT_THAT(ann.screen(), shows(ann.is_graphics() ? "Problem Set #2" : "Press [Enter] to continue."));
}

TEST_P(one_set, a_declined_quit_in_the_choice_window_keeps_the_selection) {
    sitting ann(GetParam());
    // Opens the choice window, moves to answer 1, asks to quit and declines. The Enter below then
    // has to choose 1, not 0.
    ann.press({key_enter, key_down, key_escape, key_enter});
    EXPECT_THAT(ann.status_line(), shows(ann.is_graphics() ? "When ready" : "Use arrow keys ↑ and ↓ to make"));
    ann.press({key_enter});
    EXPECT_EQ(ann.state().chosen_answer[0], 1);
}

TEST(graphics_solution_window, takes_only_esc_and_help_whose_prompt_then_stays) {
    sitting ann(graphics_program);
    ann.play_set("wrr");
    ann.press({key_f10, key_down, key_page_down, key_enter});
    EXPECT_EQ(ann.console.bells, 3);
    EXPECT_THAT(ann.status_line(), shows("Esc - return to problem session. F1 - Help."));
    ann.press({key_f1, key_escape});
    EXPECT_THAT(ann.screen(), shows("This is one of your problems.", "Step-by-Step Solution", "to exit Help."));
}

// The solution needs more than one page, unlike that of the test above, so arrow and page keys
// move it instead of ringing.
TEST(graphics_solution_window, a_paged_one_moves_inside_its_frame_even_after_help) {
    sitting ann("radical_equations", {.level = 2});
    ann.play_set("wrr");
    ann.press({key_f10, key_f1});
    EXPECT_THAT(ann.screen(), shows("Help Window", "If both sides of an equation are squared,"));
    ann.press({key_escape});
    const pixel_screen first_page = ann.console.pixels;

    // Twelve steps reach the end and the thirteenth rings.
    ann.press(std::vector(13, key_down));
    EXPECT_EQ(ann.console.bells, 1);
    EXPECT_THAT(ann.screen(), testing::AllOf(shows("Answer:", "end..."), Not(shows("squaring"))));
    ann.press({key_page_up});
    // Compared outside EXPECT_EQ, which would print both screens pixel by pixel on failure.
    EXPECT_TRUE(ann.console.pixels == first_page);
}

INSTANTIATE_TEST_SUITE_P(edition, one_set, testing::Values(graphics_program, text_program), edition_name);

}  // namespace
}  // namespace drills
