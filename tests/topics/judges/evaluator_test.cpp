// The every-seed test is only as good as its reading of formulas, so that is tried here on cases worked by hand.

#include "tests/topics/judges/evaluator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "tests/topics/judges/identities.h"

namespace drills {
namespace {

TEST(evaluator, reads_mark_up_as_a_student_would) {
    // With x = 2, the fourth case is 2·8 - (4 - 3) = 15. In the fifth, 3√24√ is 3 times the square
    // root of 4, so 6/2 + 1 = 4.
    const std::pair<std::string, double> cases[] = {
        {"- √5-32√", 2},      {"-27^2/3^", -9}, {"(-27)^2/3^", 9},     {"2x^3^-[4-(x+1)]", 15},
        {"$3√24√$x$ + 1", 4}, {"£245£5£", 3},   {"x^-1/2+3/2^·5", 10}, {"(x - 5)(3x + 1)", -21},
    };
    for (const auto& [formula, value] : cases) {
        EXPECT_TRUE(nearly_equal(evaluate(from_utf8(formula), {.letters = {{'x', 2}}}), value)) << formula;
    }
    EXPECT_FALSE(has_value(evaluate(from_utf8("√4-16√"))));
    EXPECT_FALSE(has_value(evaluate("(-9)^3/2^")));
    // The root is 2i and i² is -1; with the lower sign this makes 1 - (2i)(-1) = 1 + 2i.
    EXPECT_TRUE(nearly_equal(evaluate(from_utf8("1 ± √2-4√·i²"), {.complex_numbers = true, .plus_minus = -1}), {1, 2}));
}

TEST(evaluator, refuses_what_is_not_a_formula) {
    // In "√24" the 2 is taken as the index, which leaves the 4 without a closing mark. The letter
    // q has no value in the default valuation.
    for (const char* text : {"", "2^3", "$1$2", "√24", "(1 + 2", "1 + -2", "2 3", "q"}) {
        EXPECT_THROW(evaluate(from_utf8(text)), unreadable_formula) << text;
    }
}

TEST(evaluator, finds_a_false_step_among_prose_and_across_lines) {
    const posed_problem posed{.answer_choices = {"5x"}};
    // The first and third lines together state 2x + 3x = (2 + 3)x, which holds, as does yx = xy,
    // so neither may be reported.
    const line_list solution{{.text = "Combining like terms:  2x + 3x ="},
                             {.text = "(note, yx = xy)"},
                             {.text = "= (2 + 3)x = 6x      adding"},
                             {.text = "Hence  2^3^ = 6."}};
    EXPECT_THAT(check_identities(posed, solution),
                testing::ElementsAre("false: (2 + 3)x = 6x", "false: 2^3^ = 6", "the solution never comes to 5x"));
}

}  // namespace
}  // namespace drills
