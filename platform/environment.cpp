#include "platform/environment.h"

#include <sys/signalfd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace drills {

descriptor catch_stop_signals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&stops, stop);
    }
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit is then reported like a full disk
    return descriptor(signalfd(-1, &stops, SFD_CLOEXEC));
}

bool is_set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace drills
