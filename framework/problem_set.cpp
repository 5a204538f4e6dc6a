/*
 * Builds a set by drawing a recipe of the wanted level for each problem, running its generator and
 * placing the alternatives in their slots. All draws come from one `random_state`, so their number
 * and order decide which set a seed gives.
 */
#include "framework/problem_set.h"

#include <utility>

namespace drills {
namespace {

std::size_t draw_index(random_state& random, std::size_t count) {
    // Without a real choice no number is drawn, so the random sequence does not advance.
    return count > 1 ? static_cast<std::size_t>(random_int(random, 0, static_cast<int>(count) - 1)) : 0;
}

const problem_recipe& draw_recipe(std::span<const problem_recipe> recipes, int level, random_state& random) {
    std::vector<const problem_recipe*> of_level;
    for (const problem_recipe& recipe : recipes) {
        if (recipe.level == level) {
            of_level.push_back(&recipe);
        }
    }
    // `at` throws `std::out_of_range` if no recipe has this level.
    return *of_level.at(draw_index(random, of_level.size()));
}

problem_letters letters_at(std::string_view ring, std::size_t place) {
    // The ring wraps round: in a pool "abc", place 2 gives 'c' and 'a'.
    return ring.empty() ? problem_letters{}
                        : problem_letters{ring[place % ring.size()], ring[(place + 1) % ring.size()]};
}

problem follow(const problem_recipe& recipe, random_state& random, problem_letters letters) {
    if (const auto* without_letters = std::get_if<0>(&recipe.make_problem)) {
        return (*without_letters)(random);
    }
    return std::get<1>(recipe.make_problem)(random, letters);
}

}  // namespace

posed_problem pose_problem(problem made, int correct_answer, int problem_type, explainer* explain) {
    posed_problem posed{.problem_text = std::move(made.problem_text),
                        .correct_answer = correct_answer,
                        .problem_type = problem_type,
                        .problem_params = std::move(made.problem_params),
                        .explain = explain};
    auto slot = static_cast<std::size_t>(correct_answer);
    posed.answer_choices.at(slot) = std::move(made.right);
    // With the right answer in slot 2, the wrong ones go to 3, 4 % 4 = 0 and 5 % 4 = 1.
    for (std::string& wrong : made.wrong) {
        posed.answer_choices[++slot % choices_per_problem] = std::move(wrong);
    }
    return posed;
}

problem_set draw_problem_set(std::span<const problem_recipe> recipes, int level, random_state& random,
                             std::string_view variable_letter_pool) {
    problem_set problems;
    std::size_t letter_place = draw_index(random, variable_letter_pool.size());
    for (posed_problem& posed : problems) {
        const int correct_answer = random_int(random, 0, choices_per_problem - 1);
        const problem_letters letters = letters_at(variable_letter_pool, letter_place++);
        const problem_recipe& recipe = draw_recipe(recipes, level, random);
        posed = pose_problem(follow(recipe, random, letters), correct_answer, recipe.problem_type, recipe.explain);
        // `pose_problem` is not given the letters, so they are added here, where an explainer can
        // read them.
        posed.letters = letters;
    }
    return problems;
}

}  // namespace drills
