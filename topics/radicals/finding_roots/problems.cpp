/*
 * Draws the problems on the value of a root. Each generator picks an index and a base and raises
 * the base to the index to get the radicand, so the root is known without extracting one. A minus
 * may go under the root, before it or both; a minus under the root, together with the parity of
 * the index, decides whether the answer has a value. Index and base travel with the problem for
 * the explainers.
 */
#include "topics/formulas.h"
#include "topics/radicals/finding_roots/topic.h"
#include "topics/radicals/root_values.h"

namespace drills::finding_roots {
namespace {

/// The root with the index n of b^n.
struct perfect_power {
    int root_index, root_base;

    // Index 4 and base 5 give 625.
    int radicand() const { return int_power(root_base, root_index); }
    bool has_odd_index() const { return root_index % 2 != 0; }
};

/// The higher the index, the smaller the base: the radicand stays within a textbook's table of powers.
perfect_power draw_perfect_power(random_state& random, int lowest_index) {
    const int n = random_int(random, lowest_index, 7);
    // Indices 6 and 7 take only the base 2, giving 64 and 128.
    if (n >= 6) {
        return {n, 2};
    }
    // Both bounds can be drawn, so the largest radicands are 19³ = 6859, 5^4 = 625 and 4^5 = 1024.
    const int highest_base = n <= 3 ? 19 : n == 4 ? 5 : 4;
    return {n, random_int(random, 2, highest_base)};
}

// The squares run from 4 to 33² = 1089.
perfect_power draw_perfect_square(random_state& random) {
    return {2, random_int(random, 2, 33)};
}

std::string root_of(const perfect_power& drawn) {
    return root(drawn.root_index, drawn.radicand());
}

std::string root_of_negative(const perfect_power& drawn) {
    // The power is negated after it is taken; raising -b to an even index would give a positive
    // radicand.
    return root(drawn.root_index, -drawn.radicand());
}

std::string negated(const std::string& radical) {
    return join("- ", radical);
}

constexpr root_alternatives alternatives{" and "};

problem with_value(const std::string& radical, int value, const perfect_power& drawn) {
    // The explainers read these parameters as index, then base. The base stays positive even if
    // the value is negative.
    return alternatives.with_value(radical, value, {drawn.root_index, drawn.root_base});
}

problem without_value(const std::string& radical, const perfect_power& drawn) {
    return alternatives.without_value(radical, drawn.root_base, {drawn.root_index, drawn.root_base});
}

problem make_problem_nth_root(random_state& random) {
    const perfect_power drawn = draw_perfect_power(random, 2);
    return with_value(root_of(drawn), drawn.root_base, drawn);
}

problem make_problem_square_root(random_state& random) {
    const perfect_power drawn = draw_perfect_square(random);
    return with_value(root_of(drawn), drawn.root_base, drawn);
}

problem make_problem_negated_square_root(random_state& random) {
    const perfect_power drawn = draw_perfect_square(random);
    return with_value(negated(root_of(drawn)), -drawn.root_base, drawn);
}

problem make_problem_square_root_of_negative(random_state& random) {
    const perfect_power drawn = draw_perfect_square(random);
    return without_value(root_of_negative(drawn), drawn);
}

// The minus before the root does not help: the root itself is still not real.
problem make_problem_negated_square_root_of_negative(random_state& random) {
    const perfect_power drawn = draw_perfect_square(random);
    return without_value(negated(root_of_negative(drawn)), drawn);
}

problem make_problem_higher_root(random_state& random) {
    const perfect_power drawn = draw_perfect_power(random, 3);
    return with_value(root_of(drawn), drawn.root_base, drawn);
}

problem make_problem_negated_higher_root(random_state& random) {
    const perfect_power drawn = draw_perfect_power(random, 3);
    return with_value(negated(root_of(drawn)), -drawn.root_base, drawn);
}

/// Only an odd power of a real number can be negative.
problem make_problem_higher_root_of_negative(random_state& random) {
    const perfect_power drawn = draw_perfect_power(random, 3);
    const std::string radical = root_of_negative(drawn);
    // Index 5 and base 2 give the root of -32, with the value -2; index 4 and base 5 give the root
    // of -625, which has none.
    return drawn.has_odd_index() ? with_value(radical, -drawn.root_base, drawn) : without_value(radical, drawn);
}

problem make_problem_negated_higher_root_of_negative(random_state& random) {
    const perfect_power drawn = draw_perfect_power(random, 3);
    const std::string radical = negated(root_of_negative(drawn));
    // With an odd index the two minuses cancel: minus the cube root of -27 is 3.
    return drawn.has_odd_index() ? with_value(radical, drawn.root_base, drawn) : without_value(radical, drawn);
}

// Types 5 and 6 share explain_higher_root, which prints the right answer with whatever sign it
// has.
constexpr problem_recipe recipes[] = {
    // level, type, generator, explainer
    {1, 0, make_problem_nth_root, explain_nth_root},
    {2, 1, make_problem_square_root, explain_square_root},
    {2, 2, make_problem_negated_square_root, explain_negated_square_root},
    {2, 3, make_problem_square_root_of_negative, explain_square_root_of_negative},
    {2, 4, make_problem_negated_square_root_of_negative, explain_negated_square_root_of_negative},
    {3, 5, make_problem_higher_root, explain_higher_root},
    {3, 6, make_problem_negated_higher_root, explain_higher_root},
    {3, 7, make_problem_higher_root_of_negative, explain_higher_root_of_negative},
    {3, 8, make_problem_negated_higher_root_of_negative, explain_negated_higher_root_of_negative},
};

}  // namespace

problem_set build_problem_set(int level, random_state& random) {
    return draw_problem_set(recipes, level, random);
}

}  // namespace drills::finding_roots
