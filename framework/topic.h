#pragma once

#include "display/line_record.h"
#include "framework/per_level.h"
#include "framework/problem_set.h"
#include "framework/topic_layout.h"

namespace drills {

/// All that the framework knows of a topic. A topic draws nothing and reads no key.
struct topic {
    topic_layout layout;
    /// The same level and seed always give the same set; each problem brings its explainer along.
    problem_set (*build_problem_set)(int level, random_state& random) = nullptr;
    per_level<line_list> help_pages;
    /// The advice for a student who fails at a level.
    per_level<screen_lines> topic_recommendations;
};

}  // namespace drills
