#pragma once

#include "framework/session.h"

namespace drills {

/// Poses three problems, takes and marks the answers, and returns the set's result (see scoring.h).
int run_problem_set(session& current);

/// Explains the first problem of the last set that stayed wrong, or else the last problem.
void solve_one_together(session& current);

}  // namespace drills
