// Every problem that any program can pose, read back from what is printed: a student can trust every answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/code_page.h"
#include "tests/topics/judges/common_factors.h"
#include "tests/topics/judges/complex_numbers.h"
#include "tests/topics/judges/fit.h"
#include "tests/topics/judges/identities.h"
#include "tests/topics/judges/inequalities.h"
#include "tests/topics/judges/like_radicals.h"
#include "tests/topics/judges/radical_equations.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

using testing::IsEmpty;

/// A wrong alternative that equals its problem in value but is unfinished, on purpose.
struct unfinished_alternative {
    int problem_type;
    // Counted from the right alternative and wrapping round after the last one, because the right
    // alternative's own position differs from problem to problem.
    int slots_after_right;

    // Lets check_alternatives look a pair up with std::ranges::count.
    bool operator==(const unfinished_alternative&) const = default;
};

/// How a topic's statements are judged. The defaults suit a topic whose problems are expressions.
struct topic_rules {
    std::string program;
    // Must hold of the right alternative and of those listed as unfinished, and must fail for the
    // others.
    bool (*is_true)(const posed_problem&, const std::string& alternative) = has_same_value;
    faults (*check_solution)(const posed_problem&, const line_list& solution) = check_identities;
    faults (*check_help)(const line_list& help) = check_example_identities;
    std::vector<unfinished_alternative> unfinished;
    /// What sets the right alternative apart from the unfinished ones. It holds of no other.
    bool (*is_finished)(const posed_problem&, const std::string& alternative) = nullptr;
};

// The first three rows fill the members by position, so the order of the function pointers in
// topic_rules matters to them. The rest name what differs from the defaults; {4, 1} says that in
// problems of type 4 the alternative just after the right one has the right value too.
const std::vector<topic_rules> all_rules{
    {"complex_numbers", has_same_complex_value, check_complex_arithmetic, check_complex_arithmetic_help},
    {"complex_quadratics", names_both_roots, check_equation_steps, check_equation_help},
    {"quadratic_inequalities", solves_inequality, check_inequality_steps, check_inequality_help},
    {.program = "finding_roots"},
    {.program = "rational_exponents"},
    {.program = "simplifying_radicals", .unfinished = {{0, 2}, {4, 1}}},
    {.program = "adding_radicals",
     .is_true = is_sum_of_radicals,
     .check_solution = check_sum_of_radicals,
     .unfinished = {{5, 2}}},
    {.program = "radical_products"},
    {.program = "radical_equations",
     .is_true = is_solution_set,
     .check_solution = check_radical_equation,
     .check_help = check_example_radical_equations},
    {.program = "integer_exponents"},
    {.program = "adding_polynomials"},
    {.program = "multiplying_polynomials"},
    {.program = "factoring_gcf",
     .is_true = is_common_factor_or_same_value,
     .check_solution = check_common_factors,
     .check_help = check_example_common_factors,
     .unfinished = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}},
     .is_finished = has_greatest_common_factor_out},
    {.program = "factoring_by_grouping"},
};

// One instance stands for one topic at one level. The members are initialised in the order they
// are declared, and that order matters: the subject is looked up by the rules, and the fit checker
// is built from the subject and the level.
class every_seed : public testing::TestWithParam<std::tuple<topic_rules, int>> {
protected:
    const topic_rules& rules = std::get<0>(GetParam());
    const int level = std::get<1>(GetParam());
    const topic& subject = topic_of(rules.program);
    // The kind of screens that the layout holds decides whether fit is measured for text or for
    // graphics.
    const std::unique_ptr<fit_checker> fit = std::holds_alternative<text_layout>(subject.layout.screens)
                                                 ? make_text_fit_checker(subject.layout, level)
                                                 : make_graphics_fit_checker(subject.layout, level);

    void check_alternatives(const posed_problem& posed) const {
        // Step 0 is the right alternative, and the remainder carries the walk from the last choice
        // back to the first.
        for (int after = 0; after < choices_per_problem; ++after) {
            const std::string& choice = posed.choice((posed.correct_answer + after) % choices_per_problem);
            const bool unfinished =
                std::ranges::count(rules.unfinished, unfinished_alternative{posed.problem_type, after}) > 0;
            // This cuts both ways: a wrong alternative that happens to be true fails the test just
            // as a false right one does.
            EXPECT_EQ(rules.is_true(posed, choice), after == 0 || unfinished) << to_utf8(choice);
            if (rules.is_finished != nullptr) {
                // Here unfinished alternatives must fail too, which leaves the right one as the
                // single best answer.
                EXPECT_EQ(rules.is_finished(posed, choice), after == 0) << to_utf8(choice);
            }
        }
        // A set drops duplicates, so two choices that are printed alike make it too small.
        EXPECT_EQ(std::set(posed.answer_choices.begin(), posed.answer_choices.end()).size(), choices_per_problem);
    }

    void check_problem(const posed_problem& posed) const {
        check_alternatives(posed);
        EXPECT_THAT(fit->check_problem(posed), IsEmpty());
        // The solution is made once, so that the same lines are judged for truth and for fit.
        const line_list solution = posed.explain(posed);
        EXPECT_THAT(rules.check_solution(posed, solution), IsEmpty());
        EXPECT_THAT(fit->check_solution(solution), IsEmpty());
    }
};

/// All that a check looks at, so that a problem that comes up again need not be checked again.
auto identity_of(const posed_problem& posed) {
    // The tuple holds copies, so it can outlive the problem. If a check comes to depend on another
    // member, that member belongs here, or problems that differ only in it will be skipped.
    return std::tuple(posed.problem_text, posed.answer_choices, posed.correct_answer, posed.problem_params,
                      letters_of(posed), posed.problem_type);
}

TEST_P(every_seed, poses_true_and_legible_problems) {
    std::set<decltype(identity_of({}))> checked;
    // Only odd seeds are tried, and the loop stops after the first seed with a failure, which
    // keeps one mistake from being reported thousands of times.
    for (int seed = 1; seed <= last_seed && !HasFailure(); seed += 2) {
        for (const posed_problem& posed : problem_set_of(subject, level, seed)) {
            // The insertion reports false for a problem already seen, at whatever seed that was.
            if (checked.insert(identity_of(posed)).second) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ": " + to_utf8(posed.problem_text));
                check_problem(posed);
            }
        }
    }
}

TEST_P(every_seed, has_true_and_legible_help) {
    // Pages are looked up by the level itself, 1 to 3, with nothing subtracted.
    EXPECT_THAT(rules.check_help(subject.help_pages[level]), IsEmpty());
    EXPECT_THAT(fit->check_help(subject.help_pages[level]), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(topics, every_seed, testing::Combine(testing::ValuesIn(all_rules), testing::Values(1, 2, 3)),
                         [](const auto& test) {
                             // GoogleTest needs a different name for each instance, made of
                             // letters, digits and underscores, such as "finding_roots_level_2".
                             return std::get<0>(test.param).program + "_level_" +
                                    std::to_string(std::get<1>(test.param));
                         });

TEST(every_seed_test, leaves_no_program_out) {
    for (const catalogue_entry& entry : catalogue()) {
        // Exactly one: none means that the program goes unjudged, and two would give two instances
        // the same name.
        EXPECT_EQ(std::ranges::count(all_rules, entry.program, &topic_rules::program), 1) << entry.program;
    }
}

}  // namespace
}  // namespace drills
