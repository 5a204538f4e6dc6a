#pragma once

#include <memory>

#include "framework/topic.h"
#include "tests/topics/judges/statements.h"

namespace drills {

/// Finds texts that are incomplete mark-up, leave their window, or are damaged by what is drawn after them.
class fit_checker {
public:
    virtual ~fit_checker() = default;

    /// The problem and its alternatives, wherever they are shown.
    virtual faults check_problem(const posed_problem& posed) = 0;
    virtual faults check_solution(const line_list& solution) = 0;
    virtual faults check_help(const line_list& help) = 0;
};

std::unique_ptr<fit_checker> make_graphics_fit_checker(const topic_layout& layout, int level);
std::unique_ptr<fit_checker> make_text_fit_checker(const topic_layout& layout, int level);

}  // namespace drills
