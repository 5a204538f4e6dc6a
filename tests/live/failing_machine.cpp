// Preloaded into a real program. A file in the program's directory brings a fault about, once, and is then removed.

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

/// "stall_disk": the next flush lasts until "free_disk" appears.
extern "C" int fsync(int fd) {
    if (unlink("stall_disk") == 0) {
        while (unlink("free_disk") != 0) {
            usleep(1000);
        }
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

/// "refuse_memory": the next allocation fails.
void* operator new(std::size_t size) {
    void* block = unlink("refuse_memory") == 0 ? nullptr : std::malloc(size);
    return block != nullptr ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
