/*
 * Starts a command with fork and exec, sends its output and errors to files in a scratch
 * directory, and waits for it by polling. The forked child sets up its streams and directory and
 * then turns into the command, while the parent keeps the process id. Once the exit status has
 * been collected it is stored, and from then on no signal is sent, because the system may give the
 * id to another process. An owner that goes away earlier kills the child and reaps it.
 */
#include "tests/live/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace drills {
namespace {

// Takes copies because `putenv` and `execvp` want writable characters. `putenv` keeps the pointer
// itself, which holds good as this function never returns.
[[noreturn]] void become(std::vector<std::string> command, std::vector<std::string> settings) {
    for (const char* inherited : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "NO_COLOR", "LANG", "LC_ALL",
                                  "LC_CTYPE", "TMUX", "LINES", "COLUMNS"}) {
        unsetenv(inherited);
    }
    std::signal(SIGINT, SIG_DFL);  // a shell has its background jobs ignore it
    for (std::string& setting : settings) {
        putenv(setting.data());
    }
    // One element more than there are words: the null pointer that ends the list for `execvp`.
    std::vector<char*> words(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) {
        words[i] = command[i].data();
    }
    execvp(words.front(), words.data());
    // Reached only if the command could not be run. `_exit` skips the exit handlers copied from
    // the parent.
    _exit(127);
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::microseconds between_looks) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(between_looks);
    }
    return true;
}

child_process::child_process(const std::vector<std::string>& command, const std::vector<std::string>& settings,
                             const std::filesystem::path& directory)
    : id_(fork()) {
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        // The kernel kills the child if the test dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(open((streams_.path() / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
        dup2(open((streams_.path() / "errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
        std::filesystem::current_path(directory);
        become(command, settings);
    }
}

child_process::~child_process() {
    if (!status_) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void child_process::send_signal(int signal) const {
    if (!status_) {
        kill(id_, signal);
    }
}

std::optional<int> child_process::exit_status() {
    int status = 0;
    // If the wait runs out, `status_` stays empty, so a later call waits again and the destructor
    // still kills.
    if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }, std::chrono::milliseconds(2))) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

std::string output_of(const std::vector<std::string>& command, const std::vector<std::string>& settings) {
    child_process child(command, settings);
    // An empty status differs from 0 as well, so a command that never ends also counts as failed.
    if (child.exit_status() != 0) {
        throw std::runtime_error(command.front() + " failed: " + child.errors());
    }
    return child.output();
}

std::chrono::nanoseconds processor_time(pid_t process) {
    clockid_t clock = 0;
    timespec spent{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &spent) != 0) {
        throw std::runtime_error("there is no process " + std::to_string(process));
    }
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

}  // namespace drills
