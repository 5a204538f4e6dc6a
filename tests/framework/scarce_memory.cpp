/*
 * Replaces the global allocation functions with ones that ask a shared counter first.
 * `runs_out_of_memory` sets the counter for the length of one call; outside it allocations are
 * granted freely.
 */
#include "tests/framework/scarce_memory.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace drills {
namespace {

struct scarcity {
    bool in_force = false;
    int allocations_left = 0;
    std::size_t bytes_given_back = 0;

    bool grants(std::size_t size) {
        // The count drops below zero at the first request beyond the limit, which is what
        // `has_run_out` looks for. It moves only while the limit is in force.
        if (!in_force || allocations_left-- > 0) {
            return true;
        }
        const bool has_room = size <= bytes_given_back;
        bytes_given_back -= has_room ? size : 0;
        return has_room;
    }

    bool has_run_out() const { return allocations_left < 0; }
    void take_back(std::size_t size) { bytes_given_back += has_run_out() ? size : 0; }
};

// Ready at its first use, so allocations made while other files' statics are initialised find it
// too.
scarcity& memory() {
    static scarcity state;
    return state;
}

}  // namespace

bool runs_out_of_memory(int allocations, const std::function<void()>& work) {
    memory() = {.in_force = true, .allocations_left = allocations};
    try {
        work();
    } catch (...) {
        memory().in_force = false;
        throw;
    }
    memory().in_force = false;
    return memory().has_run_out();
}

}  // namespace drills

void* operator new(std::size_t size) {
    void* block = drills::memory().grants(size) ? std::malloc(size) : nullptr;
    return block != nullptr ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    // Has to come before the block is freed, as its size cannot be asked for afterwards.
    drills::memory().take_back(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
