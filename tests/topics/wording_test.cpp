// The every-seed test proves the mathematics. This one pins the words and places of a worked solution of each shape.

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

struct worked_example {
    std::string program;
    int level;
    /// Found by its text among all seeds.
    std::string problem_text;
    /// "line_type,column,line,text" for each line up to the pointer to the textbook.
    std::vector<std::string> steps;
};

const std::vector<worked_example> examples{
    {"finding_roots", 2, "- √225√", {"1,5,3,√225√ = 5,  since  5^2^ = 25.", "1,5,5,Hence  - √225√ = -5."}},
    {"finding_roots", 3, "- √5-32√", {"1,5,3,- √5-32√ = -(-2) = 2,  since  (-2)^5^ = -32.", "1,5,5,"}},
    {"finding_roots",
     3,
     "√4-81√",
     {"1,5,3,√4-81√  is not a real number, since -81 is a negative", "1,5,5,number and 4 is an even number."}},
};

std::vector<std::string> steps_of(const line_list& solution) {
    std::vector<std::string> steps;
    for (const text_line_record& record : solution) {
        if (record.text.starts_with("See also")) {
            break;
        }
        steps.push_back(std::to_string(static_cast<int>(record.line_type)) + "," + std::to_string(record.column) + "," +
                        std::to_string(record.line) + "," + to_utf8(record.text));
    }
    return steps;
}

std::vector<std::string> steps_shown_for(const worked_example& example) {
    for (int seed = 1; seed <= last_seed; seed += 2) {
        for (const posed_problem& posed : problem_set_of(topic_of(example.program), example.level, seed)) {
            if (to_utf8(posed.problem_text) == example.problem_text) {
                return steps_of(posed.explain(posed));
            }
        }
    }
    return {"no seed poses this problem"};
}

TEST(worked_solutions, read_as_they_should) {
    for (const worked_example& example : examples) {
        EXPECT_EQ(steps_shown_for(example), example.steps) << example.program << ": " << example.problem_text;
    }
}

}  // namespace
}  // namespace drills
