// measure BARE_WINDOW PROGRAM...: times them all from outside, by watching the desktop's pixels.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>

#include "tests/live/virtual_desktop.h"

namespace drills {
namespace {

using namespace std::chrono_literals;
using stopwatch = std::chrono::steady_clock;

// An odd count gives `median` a true middle: 41 / 2 = 20, with twenty values on either side.
constexpr int starts = 41;
// Presses of each key of a pair in `time_keys`. With 100 values `median` takes number 50, the
// upper of the two middle ones.
constexpr int key_presses = 100;
// The table's heading spells out this count and the idle time as plain text, so change them
// together.
constexpr int help_openings = 1000;
constexpr auto idle_time = 5s;

// A window of 1280 x 700 in the middle of the desktop. Its corner is the last thing that an opening effect draws.
constexpr desktop_area window_corner{160, 100, 1, 1};
/// Runs through the help and choice windows.
constexpr desktop_area probe_column{160 + 2 * 8 * 53 + 5, 100, 1, 700};

// One row of the table. `start_ms` gains a value in every round of starts; `measure_session` fills
// in the other numbers once.
struct figures {
    std::string name;
    std::vector<double> start_ms;
    double memory_mib = 0;
    double growth_kib = 0;
    double key_ms = 0;
    double idle_ms = 0;
};

double milliseconds(stopwatch::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// Takes a copy because it sorts. `values` must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A program on the desktop, from its first frame until this is gone.
class subject {
public:
    // Relies on the corner pixel being 0 before the start, which the previous subject's destructor
    // waits for. If `await` throws here, that destructor does not run, but the members already
    // built are still destroyed.
    subject(virtual_desktop& desktop, const std::string& binary)
        : desktop_(desktop), program_({binary, "Ann", "2", "1"}, {desktop.setting()}, directory_.path()) {
        await([this] { return desktop_.colours_in(window_corner).front() != 0; });
        start_ms = milliseconds(stopwatch::now() - started_);
        desktop_.focus_window();
    }

    // Waits with `eventually` and ignores its answer, since an exception such as `await` throws
    // would end the whole run if it left a destructor.
    ~subject() {
        desktop_.close_window();
        program_.exit_status();
        eventually([this] { return desktop_.colours_in(window_corner).front() == 0; });
    }

    /// From the key to the first change on the desktop.
    double time_key(const std::string& key) const {
        // Work left over from the previous key could otherwise change the pixels and be taken for
        // the answer to this one.
        settle();
        const std::vector<std::uint32_t> before = desktop_.colours_in(probe_column);
        const stopwatch::time_point pressed = stopwatch::now();
        desktop_.send_key(key);
        // A key that leaves the probe column as it was ends in the exception from `await`, so
        // callers must send keys that have a visible effect there.
        await([&] { return desktop_.colours_in(probe_column) != before; });
        return milliseconds(stopwatch::now() - pressed);
    }

    /// The slower of two keys that undo each other.
    double time_keys(const std::string& key, const std::string& key_back) const {
        // The keys alternate, so each pair returns to the state it began in and each press has
        // something to change.
        std::vector<double> there;
        std::vector<double> back;
        for (int press = 0; press < key_presses; ++press) {
            there.push_back(time_key(key));
            back.push_back(time_key(key_back));
        }
        return std::max(median(there), median(back));
    }

    double resident_kib() const {
        settle();
        std::ifstream totals("/proc/" + std::to_string(program_.id()) + "/smaps_rollup");
        // Skips word by word to the value after "Rss:". If the file cannot be read, both loops and
        // reads fail and the result stays 0.
        for (std::string word; totals >> word && word != "Rss:";) {
        }
        double kib = 0;
        totals >> kib;
        return kib;
    }

    double processor_ms_within(stopwatch::duration time) const {
        const std::chrono::nanoseconds before = processor_time(program_.id());
        std::this_thread::sleep_for(time);
        return milliseconds(processor_time(program_.id()) - before);
    }

    // Repeats whole windows of `quiet_time` until one passes in which the program used no
    // processor time. Equal readings subtract to exactly 0, so the comparison needs no tolerance.
    void settle(stopwatch::duration quiet_time = 5ms) const {
        await([&] { return processor_ms_within(quiet_time) == 0; });
    }

    double start_ms = 0;

private:
    static void await(const std::function<bool()>& condition) {
        if (!eventually(condition, 20us)) {
            throw std::runtime_error("the program does not answer");
        }
    }

    virtual_desktop& desktop_;
    scratch_directory directory_;
    // Members are initialised in this order: the clock starts before the process does, and the
    // directory exists by then. Destruction runs backwards, so the directory outlasts the process.
    stopwatch::time_point started_ = stopwatch::now();
    child_process program_;
};

// The steps depend on each other, as every key acts on the state that the last one left. `key_ms`
// ends as the slowest of three pairs of keys.
void measure_session(virtual_desktop& desktop, const std::string& binary, figures& found) {
    const subject program(desktop, binary);
    program.settle(500ms);
    found.idle_ms = program.processor_ms_within(idle_time);

    found.key_ms = program.time_keys("F1", "Escape");
    // Read after `time_keys` has already opened help 100 times, so what the first openings
    // allocate does not count as growth.
    const double kib_before = program.resident_kib();
    for (int opening = 0; opening < help_openings; ++opening) {
        program.time_key("F1");
        program.time_key("Escape");
    }
    found.memory_mib = program.resident_kib() / 1024;
    found.growth_kib = program.resident_kib() - kib_before;

    program.time_key("F1");
    found.key_ms = std::max(found.key_ms, program.time_keys("Next", "Prior"));
    program.time_key("Escape");
    program.time_key("Return");
    program.settle(500ms);
    found.key_ms = std::max(found.key_ms, program.time_keys("Down", "Up"));
}

// The first entry is the yardstick, so its own ratios print as 1.00; `all` must not be empty.
void print(const std::vector<figures>& all) {
    const figures& bare = all.front();
    std::printf("%-24s %19s %19s %13s %19s %13s\n", "", "first frame", "resident memory", "1000 x help", "key to frame",
                "idle for 5 s");
    for (const figures& found : all) {
        // Each group is as wide as its heading: 7 digits, " ms" and " (1.00 x)" make 19
        // characters.
        std::printf("%-24s %7.1f ms (%.2f x) %6.1f MiB (%.2f x) %+9.0f KiB %7.2f ms (%.2f x) %6.2f ms CPU\n",
                    found.name.c_str(), median(found.start_ms), median(found.start_ms) / median(bare.start_ms),
                    found.memory_mib, found.memory_mib / bare.memory_mib, found.growth_kib, found.key_ms,
                    found.key_ms / bare.key_ms, found.idle_ms);
    }
    std::printf("%-24s %19s %19s %13s %19s %13s\n", "to reach", "1.25 x ", "1.30 x ", "flat", "2.00 x ", "none");
}

void measure(const std::vector<std::string>& binaries) {
    virtual_desktop desktop;
    std::vector<figures> all(binaries.size());
    for (int round = 0; round < starts; ++round) {  // in turn, so that a busy moment slows them all
        for (std::size_t i = 0; i < binaries.size(); ++i) {
            // The temporary subject is destroyed at the end of this statement, so the next program
            // starts only after this one has been closed.
            all[i].start_ms.push_back(subject(desktop, binaries[i]).start_ms);
        }
    }
    for (std::size_t i = 0; i < binaries.size(); ++i) {
        all[i].name = std::filesystem::path(binaries[i]).filename();
        // Starts the program once more; that start is not added to `start_ms`.
        measure_session(desktop, binaries[i], all[i]);
    }
    print(all);
}

}  // namespace
}  // namespace drills

int main(int argc, char** argv) {
    try {
        if (argc < 3) {
            throw std::invalid_argument("usage: measure BARE_WINDOW PROGRAM...");
        }
        // Two pointers into `argv` act as a range, from which the vector of strings is built; the
        // bare window comes first.
        drills::measure({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
