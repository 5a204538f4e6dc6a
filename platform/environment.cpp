#include "platform/environment.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <new>

namespace drills {
namespace {

/// One for the whole process, like the signals themselves.
int stop_notice() {
    static const int notice = eventfd(0, EFD_CLOEXEC);
    return notice;
}

void note_stop(int /*signal*/) {
    const int interrupted_errno = errno;
    eventfd_write(stop_notice(), 1);
    errno = interrupted_errno;
}

}  // namespace

stop_signals::stop_signals() : notice_(stop_notice()) {
    struct sigaction noting {};
    noting.sa_handler = note_stop;
    noting.sa_flags = SA_RESTART;
    for (const int stop : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(stop, &noting, nullptr);
    }
    for (const int failed_write : {SIGPIPE, SIGXFSZ}) {  // a broken pipe or a size limit is then like a full disk
        std::signal(failed_write, SIG_IGN);
    }
}

bool stop_signals::have_come() const {
    pollfd source{notice_, POLLIN, 0};
    return poll(&source, 1, 0) > 0;
}

void throw_if_out_of_memory() {
    if (errno == ENOMEM) {
        throw std::bad_alloc();
    }
}

bool is_set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace drills
