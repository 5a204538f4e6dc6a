#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/line_record.h"
#include "framework/random.h"

namespace drills {

constexpr int problems_per_set = 3;
constexpr int choices_per_problem = 4;

/// What a generator makes. The texts are code page 437, in formula mark-up for the graphics edition.
struct problem {
    std::string problem_text;
    std::string right;
    std::array<std::string, choices_per_problem - 1> wrong;
    /// The numbers that the explainer needs.
    std::vector<int> problem_params;
};

struct problem_letters {
    char problem_variable = 'x';
    char problem_second_variable = 'y';
};

struct posed_problem;

/// Writes the worked solution of a problem.
using explainer = line_list(const posed_problem& shown);

/// A problem as the student meets it, its alternatives in their slots.
struct posed_problem {
    std::string problem_text;
    std::array<std::string, choices_per_problem> answer_choices;
    int correct_answer = 0;
    int problem_type = 0;
    problem_letters letters;
    std::vector<int> problem_params;
    explainer* explain = nullptr;

    const std::string& choice(int slot) const { return answer_choices.at(static_cast<std::size_t>(slot)); }
    const std::string& right() const { return choice(correct_answer); }
};

using problem_set = std::array<posed_problem, problems_per_set>;

/// Lets an explainer name its numbers: `const auto [a, b] = current_problem_params<2>(shown);`
template <std::size_t count>
std::array<int, count> current_problem_params(const posed_problem& shown) {
    std::array<int, count> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        numbers[i] = shown.problem_params.at(i);
    }
    return numbers;
}

/// The slot rule: the right alternative takes the slot `correct_answer`, the wrong ones follow it, wrapping round.
posed_problem pose_problem(problem made, int correct_answer, int problem_type, explainer* explain);

/// One of a topic's problem types.
struct problem_recipe {
    int level = 0;
    int problem_type = 0;
    std::variant<problem (*)(random_state&), problem (*)(random_state&, problem_letters)> make_problem;
    explainer* explain = nullptr;
};

/// Three problems by the recipes of `level`. With a pool of letters the first draw is a place in that ring, from which
/// each problem takes the next letter. Then, for each problem: its slot, its type (if there is a choice), its numbers.
problem_set draw_problem_set(std::span<const problem_recipe> recipes, int level, random_state& random,
                             std::string_view variable_letter_pool = {});

}  // namespace drills
