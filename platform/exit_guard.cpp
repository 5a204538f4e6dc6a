/*
 * Puts the function on the heap for an exit handler, which takes ownership of it and frees it once
 * it has run.
 */
#include "platform/exit_guard.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace drills {
namespace {

void run_last_act(int /*status*/, void* owned) {
    const std::unique_ptr<std::function<void()>> last_act(static_cast<std::function<void()>*>(owned));
    (*last_act)();
}

}  // namespace

exit_guard::exit_guard(std::function<void()> last_act) : last_act_(new std::function<void()>(std::move(last_act))) {
    on_exit(run_last_act, last_act_);
}

}  // namespace drills
