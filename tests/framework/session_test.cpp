/*
 * Plays sessions from a given level and set to their end, and checks the messages on the way and
 * the two files left behind. `rec` holds the place to resume from, and `record` gains a line for
 * the session. Three problems are reckoned for each set before the current one, which explains the
 * totals. The two programs used here have three levels.
 */
#include "tests/framework/both_editions.h"

namespace drills {
namespace {

using testing::EndsWith;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

using whole_session = both_editions;

void play_sets(sitting& student, const std::vector<std::pair<std::string, std::string>>& tries) {
    for (const auto& [first_try, retry] : tries) {
        student.play_set(first_try, retry);
        student.press({key_enter});
    }
}

TEST_P(whole_session, the_third_failure_at_a_level_ends_it_and_is_not_counted) {
    sitting ann(GetParam(), {.level = 2, .problem_set_number = 5});
    // This failure is at level 2. If it still counted at level 3, set 8 would be the third and end
    // the session too early.
    fail_set(ann);
    play_sets(ann, {{"rrr", ""}});  // the next level starts with no failures
    fail_set(ann);

    ann.play_set("rww", "-ww");
    EXPECT_THAT(ann.screen(), shows("Sorry about that, Ann! Let us solve another problem together."));
    ann.press({key_enter});
    EXPECT_THAT(ann.screen(), shows("Step-by-Step Solution", "Problem 2"));
    ann.press({key_escape});

    ann.play_set("www", "www");
    EXPECT_THAT(ann.screen(), shows("Problem Set #9", "Sorry about that, Ann! I have to interrupt the session."));
    // Two of these keys ring at the farewell, which waits for Esc.
    ann.press({key_enter, key_enter, key_f1});
    EXPECT_EQ(ann.console.bells, 2);
    EXPECT_THAT(ann.screen(),
                shows(ann.is_graphics() ? "Sorry, Ann, but I have to" : "Well, Ann, the session is over."));
    ann.press({key_escape});
    EXPECT_TRUE(ann.is_over());
    EXPECT_EQ(ann.files.read("rec"), "1 1 0 0");
    // The session breaks off in set 9, and only the eight sets before it count: 8 * 3 = 24.
    EXPECT_THAT(ann.files.read("record"), Optional(EndsWith(", 24 problems, level 3\n")));
}

TEST_P(whole_session, too_few_points_bring_a_frank_word_a_solution_and_a_fresh_count) {
    sitting ann(GetParam());
    // Three times result 4: all is right at the second try, yet the points are too few to pass.
    play_sets(ann, {{"www", "rrr"}, {"www", "rrr"}, {"www", "rrr"}});
    ann.press({key_escape, key_escape});
    EXPECT_EQ(ann.console.bells, 2);
    EXPECT_THAT(ann.screen(), shows("Frankly, Ann, I am not satisfied with the work done,"));
    ann.press({key_enter});
    EXPECT_THAT(ann.screen(), shows("Step-by-Step Solution", "Problem 3"));
    ann.press({key_escape});
    // One set with a single mistake does not pass the level, but two in a row do.
    play_sets(ann, {{"rrw", ""}});
    EXPECT_EQ(ann.state().level, 1);
    play_sets(ann, {{"rrw", ""}});
    EXPECT_EQ(ann.state().level, 2);
}

TEST_P(whole_session, eight_ninths_of_the_last_levels_points_are_excellent) {
    sitting ann(GetParam(), {.level = 3});
    // Results 2, 1 and 0 bring 2 + 3 + 3 = 8 points of 9. Bob's first set is a 3, worth 1.75,
    // which just misses the mark.
    play_sets(ann, {{"rww", "-rr"}, {"rrw", ""}, {"rrr", ""}});
    EXPECT_THAT(ann.screen(), shows("Excellent work, Ann!", "The session is over."));

    sitting bob(GetParam(), {.level = 3, .student_name = "Bob"});
    play_sets(bob, {{"rww", "-rw"}, {"rrw", ""}, {"rrr", ""}});  // 7.75 of 9
    EXPECT_THAT(bob.screen(), shows("Good work, Bob!"));
}

TEST_P(whole_session, a_level_beyond_the_last_goes_straight_to_the_verdict) {
    EXPECT_THAT(sitting(GetParam(), {.level = 4}).screen(), shows("Good work, Ann!"));
    sitting ann(GetParam(), {.level = 5, .problem_set_number = 32767});
    EXPECT_THAT(ann.screen(), testing::AllOf(shows("Press [Esc] key to exit"), Not(shows("Ann"))));
    // Put there while the session waits for a key, to show that closing adds to the file and does
    // not replace it.
    ann.files.texts["record"] = "an earlier line\n";
    ann.close();
    EXPECT_EQ(ann.files.read("rec"), "1 1 0 0");
    // Set 32767 is the highest, and 32766 * 3 = 98298.
    EXPECT_THAT(ann.files.texts["record"],
                testing::AllOf(StartsWith("an earlier line\ntopic "), EndsWith(", 98298 problems, level 5\n")));
}

TEST_P(whole_session, the_disk_prompt_stays_until_disk_1_is_in_the_drive) {
    sitting ann(GetParam(), {.level = 2, .problem_set_number = 7});
    ann.files.texts["disk.id"] = "2\n";
    // Two Esc quit the session; the third meets the disk prompt and does not get past it.
    ann.press({key_escape, key_escape, key_escape});
    EXPECT_THAT(ann.screen(), shows(ann.is_graphics() ? "Please, replace disk #2 in drive A with disk #1."
                                                      : "Please, replace disk #2  in drive A with disk #1."));
    EXPECT_THAT(ann.screen(), Not(shows("Problem")));
    // The number is read from the start of the text: the space before it and the words after it do
    // not matter, the sign does.
    ann.files.texts["disk.id"] = " -2000000000 and so on";
    ann.press({key_enter});
    EXPECT_THAT(ann.screen(), shows("disk #-2000000000 in drive A", "with disk #1."));
    // Nothing may be saved while the wrong disk is in the drive.
    EXPECT_EQ(ann.files.read("rec"), std::nullopt);
    // A text without a number does not hold the session up: it ends and saves its place.
    ann.files.texts["disk.id"] = "no number";
    ann.press({key_enter});
    EXPECT_TRUE(ann.is_over());
    EXPECT_THAT(ann.files.read("rec"), Optional(StartsWith("2 7 ")));
}

TEST_P(whole_session, a_file_that_cannot_be_written_is_named_and_the_other_still_written) {
    // Each file is made unwritable in turn, so the order in which they are written cannot hide a
    // lost one.
    for (const auto& [bad, good] : {std::pair{"rec", "record"}, std::pair{"record", "rec"}}) {
        sitting ann(GetParam());
        ann.files.unwritable = {bad};
        ann.press({key_escape, key_escape});
        EXPECT_EQ(ann.failure(), "Cannot write \"" + std::string(bad) + "\": No space left on device\n");
        EXPECT_NE(ann.files.read(good), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(edition, whole_session, testing::Values(graphics_program, text_program), edition_name);

}  // namespace
}  // namespace drills
