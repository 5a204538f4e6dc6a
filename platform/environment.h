#pragma once

namespace drills {

/// From its making to the end of the process, SIGINT, SIGTERM, SIGHUP and SIGQUIT are only noted: not even a second
/// one may cut the writing of the data files short.
class stop_signals {
public:
    stop_signals();

    /// A descriptor that becomes readable when one arrives, and stays so.
    int notice() const { return notice_; }
    bool have_come() const;

private:
    int notice_;
};

/// For just after a library's call has failed: throws `std::bad_alloc` if that was for lack of memory.
void throw_if_out_of_memory();

/// Whether an environment variable holds anything.
bool is_set(const char* variable);

/// NO_COLOR is how this platform reports a monochrome display.
inline bool colour_is_wanted() {
    return !is_set("NO_COLOR");
}

}  // namespace drills
