// Prints what a program poses, one problem a line, tab-separated: the seed, the right slot, the problem, the four
// alternatives, then "line_type,column,line,text" for each line of the worked solution.

#include <iostream>
#include <stdexcept>
#include <vector>

#include "framework/numbers.h"
#include "framework/program.h"
#include "platform/code_page.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

void print_problem(int seed, const posed_problem& posed) {
    std::cout << seed << '\t' << posed.correct_answer << '\t' << to_utf8(posed.problem_text);
    for (const std::string& choice : posed.answer_choices) {
        std::cout << '\t' << to_utf8(choice);
    }
    // The explainer stored in the problem gets that same problem back and works from its
    // parameters. The text stands last in the group, so splitting at the first three commas leaves
    // commas within it intact.
    for (const text_line_record& record : posed.explain(posed)) {
        std::cout << '\t' << static_cast<int>(record.line_type) << ',' << record.column << ',' << record.line << ','
                  << to_utf8(record.text);
    }
    std::cout << '\n';
}

int read_number(const std::string& what, const std::string& text, int highest) {
    const std::optional<leading_number> number = read_leading_number(text);
    // The empty optional is tested first, because the later tests dereference `number`.
    if (!number || !number->is_whole_text || number->value < 1 || number->value > highest) {
        throw std::invalid_argument(what + " must be from 1 to " + std::to_string(highest));
    }
    return number->value;
}

// `words` begins with the name the tool was started by, so three words mean PROGRAM and LEVEL, and
// a fourth is SEED.
void print_sets(const std::vector<std::string>& words) {
    if (words.size() != 3 && words.size() != 4) {
        throw std::invalid_argument("two or three arguments are needed");
    }
    const topic& subject = topic_of(words[1]);
    const int level = read_number("LEVEL", words[2], last_level);
    const bool one_seed = words.size() == 4;
    const int first = one_seed ? read_number("SEED", words[3], last_seed) : 1;
    // With a SEED the bound equals the start and the body runs once; without one, the seeds 1, 3,
    // 5 up to 9999 give 5000 sets.
    for (int seed = first; seed <= (one_seed ? first : last_seed); seed += 2) {
        for (const posed_problem& posed : problem_set_of(subject, level, seed)) {
            print_problem(seed, posed);
        }
    }
}

}  // namespace
}  // namespace drills

int main(int argc, char** argv) {
    try {
        drills::print_sets({argv, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::cerr << "print_sets: " << error.what() << "\nusage: print_sets PROGRAM LEVEL [SEED]\n";
        return drills::exit_bad_usage;
    }
    // A write can fail as late as the flush, so the status is taken after it; an earlier failure
    // also leaves the stream false.
    return std::cout.flush() ? drills::exit_finished : drills::exit_failed;
}
