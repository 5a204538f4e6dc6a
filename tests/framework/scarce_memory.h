#pragma once

#include <functional>

namespace drills {

/// Runs `work` with so many allocations granted; after them there is only the memory that is given back. Returns
/// whether they ran out. It replaces `operator new`, so its tests are a program of their own.
bool runs_out_of_memory(int allocations, const std::function<void()>& work);

}  // namespace drills
