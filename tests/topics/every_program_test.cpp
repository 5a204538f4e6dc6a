// Whole sessions of every program, in memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/support/sitting.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

using testing::HasSubstr;

// The chapter and section stay strings because the tests paste them unchanged into the file
// contents they expect.
struct program_facts {
    std::string program;
    std::string chapter;
    std::string section;
    std::string title;
};

// A program added to the catalogue needs a row here too, or leaves_no_program_out fails.
const std::vector<program_facts> all_programs{
    {"complex_numbers", "6", "5", "COMPLEX NUMBERS"},
    {"complex_quadratics", "6", "6", "COMPLEX SOLUTIONS OF QUADRATIC EQUATIONS"},
    {"quadratic_inequalities", "6", "7", "SOLVING QUADRATIC INEQUALITIES"},
    {"finding_roots", "7", "1", "FINDING ROOTS"},
    {"rational_exponents", "7", "2", "RATIONAL EXPONENTS"},
    {"simplifying_radicals", "7", "3", "SIMPLIFYING RADICALS"},
    {"adding_radicals", "7", "4", "ADDITION AND SUBTRACTION OF RADICALS"},
    {"radical_products", "7", "5", "PRODUCTS AND QUOTIENTS OF RADICALS"},
    {"radical_equations", "7", "6", "EQUATIONS WITH RADICALS"},
    {"integer_exponents", "8", "1", "PROPERTIES OF INTEGER EXPONENTS"},
    {"adding_polynomials", "8", "2", "ADDING AND SUBTRACTING POLYNOMIALS"},
    {"multiplying_polynomials", "8", "3", "MULTIPLICATION OF POLYNOMIALS"},
    {"factoring_gcf", "8", "4", "FACTORING OUT THE GREATEST COMMON FACTOR"},
    {"factoring_by_grouping", "8", "5", "FACTORING BY GROUPING"},
};

class every_program : public testing::TestWithParam<program_facts> {
protected:
    const std::string& program = GetParam().program;

    // The text expected in "rec": place(2, 3) for complex_numbers gives "2 3 6 5".
    static std::string place(int level, int set) {
        return std::to_string(level) + " " + std::to_string(set) + " " + GetParam().chapter + " " + GetParam().section;
    }

    // The text expected in "record": record(18, 4) for complex_numbers gives "topic 6.5, 18
    // problems, level 4" and a line end.
    static std::string record(int problems, int level) {
        return "topic " + GetParam().chapter + "." + GetParam().section + ", " + std::to_string(problems) +
               " problems, level " + std::to_string(level) + "\n";
    }
};

TEST_P(every_program, plays_through_help_and_solutions_to_a_pass) {
    sitting ann(program);
    // Each level takes two sets of three problems, first with one mistake and then with none, so
    // the whole run makes 3 * 2 * 3 = 18 problems and ends at level 4, one past the last.
    for (int level = 1; level <= 3; ++level) {
        EXPECT_THAT(ann.row(0), HasSubstr(" " + GetParam().title + " "));
        // Help whose end is not on the screen after three Page Downs fails the next check.
        ann.press({key_f1, key_page_down, key_page_down, key_page_down});
        EXPECT_THAT(ann.screen(), HasSubstr("end..."));
        ann.press({key_escape});
        ann.play_set("rwr");
        // The only mistake in "rwr" is the second problem, so the solutions must show Problem 2.
        ann.press({key_f10, key_page_down, key_page_down});
        EXPECT_THAT(ann.screen(), testing::AllOf(HasSubstr("Problem 2"), HasSubstr("end...")));
        ann.press({key_escape});
        ann.play_set("rrr");
        ann.press({key_enter});
    }
    EXPECT_THAT(ann.screen(), HasSubstr("Excellent work, Ann!"));
    ann.press({key_escape});
    EXPECT_TRUE(ann.is_over());
    // In the order that place() uses, this is level 1 and set 1 with chapter and section 0: a
    // finished session leaves no place in the topic behind.
    EXPECT_EQ(ann.files.read("rec"), "1 1 0 0");
    EXPECT_EQ(ann.files.read("record"), record(18, 4));
}

TEST_P(every_program, shows_all_its_advice_to_a_student_who_fails) {
    for (int level = 1; level <= 3; ++level) {
        sitting ann(program, {.level = level});
        for (int failures = 0; failures < 3; ++failures) {
            ann.play_set("www", "www");
            // After the third failure Esc is left out, so that the advice is still on the screen
            // when it is read below.
            ann.press(failures < 2 ? std::vector{key_enter, key_escape} : std::vector{key_enter});
        }
        const screen_lines& advice = topic_of(program).topic_recommendations[level];
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(advice.empty());
        for (const screen_line& line : advice) {
            // The rows of the advice count from one less than the rows of the screen, so advice on
            // row 4 is looked for on row 5.
            EXPECT_THAT(ann.row(line.row + 1), HasSubstr(line.text));
        }
        EXPECT_THAT(ann.screen(), HasSubstr("Press [Esc] key to exit to the system."));
    }
}

TEST_P(every_program, a_retry_leaves_nothing_of_the_old_answers) {
    for (int level = 1; level <= 3; ++level) {
        // Two students come to the same answers from different wrong ones.
        sitting ann(program, {.level = level});
        sitting bob(program, {.level = level});
        ann.play_set("www", "rrr");
        bob.press({key_enter});
        for (const posed_problem& posed : bob.state().problems) {
            // Two steps more than the index of the right answer: three Downs when that index is 1.
            bob.press(std::vector(static_cast<std::size_t>(posed.correct_answer) + 2, key_down));
            bob.press({key_enter});
        }
        bob.press({key_enter});
        bob.answer("rrr");
        // Both buffers have to match, so a leftover mark shows up whichever of the two the topic
        // draws in.
        EXPECT_TRUE(ann.console.pixels == bob.console.pixels && ann.console.cells == bob.console.cells)
            << ann.screen() << bob.screen();
    }
}

/// Mostly the keys that move a session on, so that it gets somewhere before two Escs end it.
std::vector<int> random_keys(std::mt19937& chance, std::size_t count) {
    const std::vector<int> keys{key_enter,     key_down, key_up,  key_escape, key_f1, key_f10,    key_page_up,
                                key_page_down, key_home, key_end, key_f2,     'x',    key_unknown};
    // The weights pair with the keys above by position, so the two lists must stay equally long.
    // They add up to 92, of which Enter has 30, about one key in three.
    std::discrete_distribution<std::size_t> pick({30, 18, 12, 7, 2, 8, 3, 5, 2, 2, 1, 1, 1});
    std::vector<int> drawn(count);
    std::ranges::generate(drawn, [&] { return keys[pick(chance)]; });
    return drawn;
}

TEST_P(every_program, keeps_the_students_place_whatever_keys_are_pressed) {
    constexpr std::size_t keys_for_each_program = 75'000;
    // The seed comes from the topic, 65 for chapter 6 and section 5, so a failing run can be
    // repeated.
    std::mt19937 chance(static_cast<unsigned>(std::stoi(GetParam().chapter + GetParam().section)));
    const int closing_row = topic_of(program).layout.closing_row + 1;
    std::size_t keys_taken = 0;
    for (int round = 0; keys_taken < keys_for_each_program && !HasFailure(); ++round) {
        const int seed = std::uniform_int_distribution(0, last_seed)(chance);
        // The starting level goes round 1, 2, 3 and the last flag alternates, so that successive
        // rounds mix the starting conditions.
        sitting ann(program, {round % 3 + 1, round + 1, "Wilhelmina", seed, round % 2 == 0});
        ann.files.texts["disk.id"] = round % 5 == 0 ? "2" : "1";
        const std::vector<int> keys = random_keys(chance, std::uniform_int_distribution<std::size_t>(1, 400)(chance));

        bool verdict_seen = false;
        ann.watch([&] {
            // The state is tested first, which spares reading the row on most calls. Once raised,
            // the flag stays up whatever later screens show.
            const bool may_be_verdict = ann.state().level > 3 || ann.state().level_failures == 2;
            verdict_seen |= may_be_verdict && ann.row(closing_row).find("exit to the system") != std::string::npos;
        });
        ann.press(keys);
        ann.close();
        // Keys still waiting in the console were never read because the session ended first. Of
        // 400 drawn with 150 left, 250 count.
        keys_taken += keys.size() - ann.console.keys.size();

        SCOPED_TRACE("round " + std::to_string(round));
        const session& end = ann.state();
        // Once a verdict has been shown the place must be reset; otherwise it must be exactly
        // where the session stopped.
        EXPECT_EQ(ann.files.read("rec"), verdict_seen ? "1 1 0 0" : place(end.level, end.problem_set_number));
        // Only the sets before the current one count, at three problems each: a session that stops
        // in set 7 has 3 * 6 = 18 problems, as in the full pass above.
        EXPECT_EQ(ann.files.read("record"), record(3 * (end.problem_set_number - 1), end.level));
    }
}

INSTANTIATE_TEST_SUITE_P(topics, every_program, testing::ValuesIn(all_programs),
                         [](const auto& test) { return test.param.program; });

TEST(every_program_test, leaves_no_program_out) {
    EXPECT_EQ(all_programs.size(), catalogue().size());
}

}  // namespace
}  // namespace drills
