// The real programs in a real window.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <set>

#include "framework/program.h"
#include "tests/live/live_program.h"
#include "tests/live/virtual_desktop.h"
#include "tests/support/screen_text.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Members are destroyed from the last to the first: the program is killed before its directory
// goes, and the compositor before the desktop that it draws on. `directory` outlives a single run,
// so a test that starts several programs finds the files of earlier runs unless it removes them.
class in_a_window : public testing::Test {
protected:
    /// Returns when the first frame has come.
    void start(const std::string& name, const std::string& level, std::vector<std::string> settings = {}) {
        // The child inherits no display settings, so it can reach only the desktop named here: the
        // compositor if there is one, otherwise the X server.
        if (compositor) {
            settings.push_back("XDG_RUNTIME_DIR=" + sockets.path().string());
        }
        settings.push_back(compositor ? "WAYLAND_DISPLAY=wayland" : desktop->setting());
        // SDL and the libraries that it loads keep some memory for good; the sessions in memory look for our leaks.
        settings.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        // Replaces any earlier program, which is killed if its end has not been seen.
        program.emplace(std::vector<std::string>{bin / name, "Zoé", level, "7"}, settings, directory.path());
        // With a compositor the window found here is the compositor's own, and keys reach the
        // program through it.
        desktop->focus_window();
        ASSERT_TRUE(shows("to "));
    }

    /// Programs now start on a Wayland desktop, which is itself a window on the other and is filled by theirs.
    void start_compositor() {
        compositor.emplace(
            std::vector<std::string>{"weston", "--no-config", "--backend=x11-backend.so", "--use-pixman",
                                     "--shell=kiosk-shell.so", "--socket=wayland", "--width=1280", "--height=700"},
            std::vector{desktop->setting(), "XDG_RUNTIME_DIR=" + sockets.path().string()});
        // The socket's appearance in the directory tells that programs can connect.
        ASSERT_TRUE(eventually([this] { return sockets.names().contains("wayland"); })) << compositor->errors();
    }

    /// The picture in the middle of the window, where it is enlarged to `width` by `height`.
    pixel_screen picture() const {
        // The picture is taken to be centred. A window 1366 wide with a picture 1278 wide leaves
        // (1366 - 1278) / 2 = 44 columns on the left.
        const desktop_area window = desktop->window_area();
        const std::vector<std::uint32_t> colours = desktop->colours_in(
            {window.x + (window.width - width) / 2, window.y + (window.height - height) / 2, width, height});
        pixel_screen screen;
        for (int y = 0; y < pixel_screen::height; ++y) {
            for (int x = 0; x < pixel_screen::width; ++x) {
                // The division comes before the multiplication by `width`, so that the row is a
                // whole number. If a 640 by 350 screen is enlarged to 1280 by 700, pixel (0, 0) is
                // read at row 1, column 1, which is place 1 * 1280 + 1 = 1281.
                const int place = (2 * y + 1) * height / (2 * pixel_screen::height) * width +
                                  (2 * x + 1) * width / (2 * pixel_screen::width);  // the middle of the enlarged pixel
                screen.set(x, y, pc_colour_of(colours[static_cast<std::size_t>(place)]));
            }
        }
        return screen;
    }

    // Only exact palette colours are accepted, so a shade blended from two neighbouring pixels is
    // normally caught.
    int pc_colour_of(std::uint32_t rgb) const {
        for (int colour = pc_colour::black; colour <= pc_colour::white; ++colour) {
            if (rgb_of(colour) == rgb) {
                return colour;
            }
        }
        if (compositor) {  // its own background or pointer
            return pc_colour::black;
        }
        // Nothing in `eventually` catches this, so a foreign colour fails the test at once instead
        // of being looked at again.
        throw std::runtime_error("the window shows a colour that is not in the palette");
    }

    testing::AssertionResult shows(const std::string& words) const {
        return comes_to_show([this] { return text_of(picture()); }, words);
    }

    // Optional, so that a test can take the desktop away from a running program or put in one of
    // another size.
    std::optional<virtual_desktop> desktop{std::in_place};
    scratch_directory sockets;
    std::optional<child_process> compositor;
    std::filesystem::path bin = DRILLS_BIN;
    // The size that the enlarged picture is expected to have, not that of the window. A test that
    // expects another size sets both before it calls `start`, which already reads the picture.
    int width = 1280;
    int height = 700;
    scratch_directory directory;
    std::optional<child_process> program;
};

class every_binary : public in_a_window, public testing::WithParamInterface<catalogue_entry> {};

// The expected title and file contents are derived from the catalogue entry. For finding_roots,
// whose topic is 7.1, `rec` must read "2 7 7 1": level, set, chapter and section.
TEST_P(every_binary, plays_a_set_through_to_its_files) {
    const topic_layout& layout = GetParam().subject.layout;
    const std::string chapter = std::to_string(layout.topic_number.chapter);
    const std::string section = std::to_string(layout.topic_number.section);
    start(GetParam().program, "2");
    ASSERT_TRUE(shows("Problem Set #7"));
    // The layout's title ends in a space that the window's title does not have.
    EXPECT_EQ(desktop->window_title() + " ", chapter + "." + section + layout.title);

    desktop->press({"F1"});
    ASSERT_TRUE(shows("to exit Help."));
    // Sent in one go, without waiting for the windows in between, so the keys must be queued and
    // none lost.
    desktop->press({"Escape", "Return", "Down", "Return", "Up", "KP_Enter", "Return"});
    ASSERT_TRUE(shows(", Zoé"));
    desktop->press({"Escape"});
    ASSERT_TRUE(shows("To quit press"));
    desktop->press({"Shift_L", "Control_R", "Escape"});  // a modifier alone does not call the quit off

    // Waits for the end of the program, after which its files are complete and can be read.
    EXPECT_EQ(program->exit_status(), exit_finished);
    EXPECT_EQ(program->errors(), "");
    EXPECT_EQ(directory.read("rec"), "2 7 " + chapter + " " + section);
    EXPECT_EQ(directory.read("record"), "topic " + chapter + "." + section + ", 18 problems, level 2\n");
}

INSTANTIATE_TEST_SUITE_P(live, every_binary, testing::ValuesIn(catalogue()),
                         [](const auto& test) { return test.param.program; });

TEST_F(in_a_window, the_installed_programs_need_nothing_beside_them) {
    const scratch_directory prefix;
    // Installs from the build directory, the parent of `bin`, into an empty prefix.
    output_of({DRILLS_CMAKE, "--install", bin.parent_path(), "--prefix", prefix.path()});
    EXPECT_THAT(prefix.read("share/doc/algebra_drills/terminus-font-OFL.txt"), HasSubstr("SIL OPEN FONT LICENSE"));
    // From here on `start` runs the installed copies.
    bin = prefix.path() / "bin";
    // One entry for each program of the catalogue, and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bin), {}), std::ssize(catalogue()));
    start("radical_equations", "1");
    EXPECT_TRUE(shows("Solve equations:"));
}

TEST_F(in_a_window, closing_it_or_a_stop_signal_keeps_the_students_place) {
    directory.write("disk.id", "2");  // and nobody is asked for a disk
    // 0 is no signal and stands here for closing the window.
    for (const int signal : {0, SIGINT, SIGTERM, SIGHUP}) {
        start("finding_roots", "3");
        desktop->press({"Return", "F1"});
        ASSERT_TRUE(shows("Help Window"));
        signal == 0 ? desktop->close_window() : program->send_signal(signal);
        EXPECT_EQ(program->exit_status(), exit_finished) << signal;
        EXPECT_EQ(directory.read("rec"), "3 7 7 1");
        // Removed so that the next round cannot pass on this round's file. `record` is kept and
        // gains a line each time, which makes four at the end.
        std::filesystem::remove(directory.path() / "rec");
    }
    EXPECT_EQ(std::ranges::count(directory.read("record"), '\n'), 4);
}

// Each round makes one event start the writing of the files, holds the program in the middle of
// it, and lets other events arrive meanwhile. The files must come out as if only the first had
// happened.
TEST_F(in_a_window, a_lost_desktop_and_a_stop_signal_in_either_order_write_the_files_once) {
    const std::function<void()> lose_desktop = [this] { desktop.reset(); };
    const std::function<void()> hang_up = [this] { program->send_signal(SIGHUP); };
    const std::function<void()> quit = [this] { desktop->press({"Escape", "Escape"}); };
    std::string record;
    for (const auto& [first, while_writing] :
         {std::pair{lose_desktop, hang_up}, {hang_up, lose_desktop}, {quit, lose_desktop}}) {
        // Each round loses its desktop, so each needs a new one.
        desktop.emplace();
        // The preloaded `fsync` removes this file and then waits for "free_disk", so the program
        // stops at its first flush.
        directory.write("stall_disk", "");
        start("finding_roots", "3", on_a_failing_machine());
        ASSERT_TRUE(falls_asleep(program->id()));
        first();
        // The file's disappearance shows that the program has reached the flush and is now held
        // there.
        ASSERT_TRUE(eventually([this] { return !directory.names().contains("stall_disk"); }));
        while_writing();
        program->send_signal(SIGTERM);
        // Time for the later events to reach the program while it is still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        directory.write("free_disk", "");

        // Failure is expected even after an ordinary quit, because the desktop is lost before the
        // files are finished.
        EXPECT_EQ(program->exit_status(), exit_failed);
        // The names must match exactly: nothing may be left beside the two files, and both files
        // that control the disk must have been used up.
        ASSERT_THAT(directory.names(), ElementsAre("rec", "record"));
        EXPECT_EQ(directory.read("rec"), "3 7 7 1");
        // The expected text grows by one line a round, so a record written twice would show as a
        // line too many.
        EXPECT_EQ(directory.read("record"), record += "topic 7.1, 18 problems, level 3\n");
        std::filesystem::remove(directory.path() / "rec");
    }
}

/// The parameter tells whether the desktop is Wayland's.
class on_either_desktop : public in_a_window, public testing::WithParamInterface<bool> {
protected:
    // Runs before the body of the test, so that `start` already finds the compositor.
    void SetUp() override {
        if (GetParam()) {
            start_compositor();
        }
    }

    /// Long enough for the key to repeat a dozen times.
    void press_too_long(const std::string& key) const {
        desktop->hold(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        desktop->release(key);
    }
};

TEST_P(on_either_desktop, losing_it_is_a_failure_but_keeps_the_students_place) {
    start("complex_numbers", "3");
    // Destroying a compositor kills it outright, whereas a virtual desktop asks its server to end
    // and waits for that.
    compositor ? compositor.reset() : desktop.reset();
    EXPECT_EQ(program->exit_status(), exit_failed);
    // Which message appears depends on the desktop and on which library notices the loss first, so
    // any of the three will do.
    EXPECT_THAT(program->errors(), testing::ContainsRegex("X connection|X server|The display went away"));
    EXPECT_EQ(directory.read("rec"), "3 7 6 5");
    EXPECT_EQ(directory.read("record"), "topic 6.5, 18 problems, level 3\n");
}

TEST_P(on_either_desktop, a_held_enter_or_esc_acts_once_and_a_held_arrow_repeats) {
    start("finding_roots", "1");
    desktop->press({"F1"});
    // A single press does not reach the end of the text, so seeing "end..." shows that the held
    // key repeats.
    desktop->hold("Down");
    EXPECT_TRUE(shows("end..."));
    desktop->release("Down");
    // If Esc repeated, the keys after the one that closes help would go on to the problem screen,
    // and "When ready" would not stay.
    press_too_long("Escape");
    ASSERT_TRUE(shows("When ready"));
    // Likewise each held Enter may go just one step: first to the solutions for problem 1, then to
    // those for problem 2.
    press_too_long("Return");
    ASSERT_TRUE(shows("Solutions for Problem 1"));
    press_too_long("KP_Enter");
    ASSERT_TRUE(shows("Solutions for Problem 2"));

    EXPECT_TRUE(falls_asleep(program->id()));
    program->send_signal(SIGTERM);
    EXPECT_EQ(program->exit_status(), exit_finished);
    EXPECT_EQ(directory.read("rec"), "1 7 7 1");
}

INSTANTIATE_TEST_SUITE_P(live, on_either_desktop, testing::Bool(),
                         [](const auto& test) { return test.param ? "wayland" : "x11"; });

TEST_F(in_a_window, a_stop_signal_ends_the_wait_for_a_desktop_that_never_answers) {
    // The stopped server still has its socket, so a program can connect but waits for the reply
    // without end.
    desktop->freeze();
    for (const int signal : {SIGINT, SIGTERM}) {
        // Started directly, since `start` would wait for a window that cannot appear here.
        child_process waiting({binary_of("finding_roots"), "Ann", "1", "1"}, {desktop->setting()}, directory.path());
        ASSERT_TRUE(falls_asleep(waiting.id()));
        waiting.send_signal(signal);
        // The status of a process ended by the signal: 130 for SIGINT and 143 for SIGTERM.
        ASSERT_EQ(waiting.exit_status(), 128 + signal);
    }
    EXPECT_THAT(directory.names(), IsEmpty());
}

TEST_F(in_a_window, a_full_disk_or_an_unread_pipe_is_reported_and_the_other_file_still_written) {
    const std::filesystem::path record = directory.path() / "record";
    const std::pair<std::function<int()>, std::string> cases[] = {
        {[&] { return symlink("/dev/full", record.c_str()); }, "No space left on device"},
        {[&] { return mkfifo(record.c_str(), 0600); }, "No such device or address"},
    };
    for (const auto& [make_record, reason] : cases) {
        ASSERT_EQ(make_record(), 0);
        start("finding_roots", "4");
        desktop->press({"Escape"});
        EXPECT_EQ(program->exit_status(), exit_failed);
        EXPECT_EQ(program->errors(), "Cannot write \"record\": " + reason + "\n");
        EXPECT_EQ(directory.read("rec"), "1 1 0 0");
        // Removes the link or the pipe itself, to make room for the next case.
        std::filesystem::remove(record);
        std::filesystem::remove(directory.path() / "rec");
    }
}

TEST_F(in_a_window, no_memory_for_a_larger_window_is_reported_and_the_students_place_kept) {
    // Lets an allocation that fails under AddressSanitizer return null to the program instead of
    // aborting it.
    start("finding_roots", "2", {"ASAN_OPTIONS=allocator_may_return_null=1"});
    rlim_t pages = 0;
    // The first number in statm is the size of the whole address space in pages, the same quantity
    // that RLIMIT_AS limits.
    std::ifstream("/proc/" + std::to_string(program->id()) + "/statm") >> pages;
    // Leaves room for 8 million bytes more. A window of 4000 by 3000 needs 48 million at four
    // bytes a pixel, so growing to it must fail, while small allocations can still succeed.
    const rlim_t bytes = pages * static_cast<rlim_t>(getpagesize()) + 8'000'000;
    const rlimit limit{bytes, bytes};
    ASSERT_EQ(prlimit(program->id(), RLIMIT_AS, &limit, nullptr), 0);
    desktop->resize_window(4000, 3000);
    EXPECT_EQ(program->exit_status(), exit_failed);
    EXPECT_THAT(program->errors(), HasSubstr("Insufficient Memory"));
    EXPECT_EQ(directory.read("rec"), "2 7 7 1");
}

TEST_F(in_a_window, the_picture_fills_the_room_unless_a_whole_factor_comes_close) {
    desktop.emplace(1366, 736);  // what a panel leaves of a small laptop's screen
    width = 1272;
    height = 696;
    start("finding_roots", "1");
    EXPECT_EQ(desktop->window_area().width, width);
    EXPECT_EQ(desktop->window_area().height, height);
    EXPECT_EQ(desktop->window_area().y, 0);  // a title bar will move it down
    ASSERT_TRUE(shows("When ready"));
    // The reference for the cases below: whatever the size, sampling must give back this same
    // screen.
    const pixel_screen opened = picture();

    struct fitting {
        std::pair<int, int> window;
        std::pair<int, int> picture;
    };
    // The picture keeps the proportions of 640 by 350. At a height of 699 it is 699 * 640 / 350,
    // about 1278, wide. In 1350 by 730 it could grow to about 1335 by 730, but twice the size,
    // 1280 by 700, is close enough to be preferred. In 1000 by 600 the single size is too far off,
    // so the width is filled and the height is 1000 * 350 / 640, about 547.
    const fitting cases[] = {
        {{1366, 699}, {1278, 699}}, {{1350, 730}, {1280, 700}}, {{700, 400}, {640, 350}}, {{1000, 600}, {1000, 547}}};
    for (const fitting& expected : cases) {
        desktop->resize_window(expected.window.first, expected.window.second);
        // Sets the fixture's members, which `picture` uses to find and sample the enlarged screen.
        std::tie(width, height) = expected.picture;
        // Tried repeatedly, as the program needs a moment to redraw after the resize.
        ASSERT_TRUE(eventually([&] { return picture() == opened; })) << "not every pixel is there at " << width;
    }
    desktop->press({"Return"});
    EXPECT_TRUE(shows("Solutions for Problem 1"));
}

TEST_F(in_a_window, no_color_gives_black_grey_and_white) {
    for (const std::string name : {"finding_roots", "complex_numbers"}) {
        start(name, "1", {"NO_COLOR=1"});
        const pixel_screen screen = picture();
        std::set<int> colours;
        for (int y = 0; y < pixel_screen::height; ++y) {
            colours.insert(screen.row(y).begin(), screen.row(y).end());
        }
        // The set is sorted and has no duplicates, so this demands that all three appear and no
        // other colour does.
        EXPECT_THAT(colours, ElementsAre(pc_colour::black, pc_colour::light_grey, pc_colour::white));
        desktop->close_window();
        EXPECT_EQ(program->exit_status(), exit_finished);
    }
}

TEST_F(in_a_window, the_bell_opens_the_sound_device_and_lets_the_program_sleep_again) {
    // SDL's disk driver writes the sound to a file in the program's directory instead of playing
    // it.
    start("finding_roots", "1", {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=sound"});
    EXPECT_TRUE(falls_asleep(program->id()));
    // No sound file yet: the device is not opened before there is something to play.
    EXPECT_THAT(directory.names(), IsEmpty());
    desktop->press({"x"});
    // Silence is written as zero bytes, so only another value shows that a tone was played.
    EXPECT_TRUE(eventually([this] { return directory.read("sound").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_TRUE(falls_asleep(program->id()));
}

TEST_F(in_a_window, without_a_sound_device_the_bell_is_quietly_nothing) {
    for (const std::string driver : {"alsa", "no_such_driver"}) {
        start("finding_roots", "1", {"SDL_AUDIODRIVER=" + driver, "AUDIODEV=no_such_device"});
        // The key is pressed twice, so that the bell is also tried again after the device has
        // failed to open.
        desktop->press({"x", "x", "Escape"});
        ASSERT_TRUE(shows("To quit press"));
        EXPECT_TRUE(falls_asleep(program->id()));
        desktop->press({"Escape"});
        EXPECT_EQ(program->exit_status(), exit_finished);
        EXPECT_EQ(program->errors(), "");
    }
}

// The file is there before the program starts, so its first allocation through `operator new` is
// the one that fails. It fails just once, and what the program allocates afterwards to report it
// succeeds.
TEST(without_a_window, memory_may_run_out_at_the_very_start) {
    for (const std::string name : {"finding_roots", "complex_numbers"}) {
        const scratch_directory directory;
        directory.write("refuse_memory", "");
        child_process program({binary_of(name), "Ann", "1", "1"}, on_a_failing_machine(), directory.path());
        EXPECT_EQ(program.exit_status(), exit_failed);
        EXPECT_EQ(program.errors(), "\nInsufficient Memory\n");
    }
}

TEST(without_a_window, a_program_says_what_is_wrong_and_writes_nothing) {
    struct refusal {
        std::vector<std::string> command;
        std::vector<std::string> settings;
        int status;
        std::string message;
    };
    const std::string roots = binary_of("finding_roots");
    // The cases are no display at all, a display that does not exist, the same with an SDL driver
    // that needs none, a program that would also accept a terminal, and a level out of range. The
    // child reads from /dev/null and writes to files, so it has no terminal to fall back on.
    const refusal cases[] = {
        {{roots, "Ann", "1", "1"}, {}, exit_failed, "needs a display"},
        {{roots, "Ann", "1", "1"}, {"DISPLAY=:4095", "LSAN_OPTIONS=detect_leaks=0"}, exit_failed, "needs a display"},
        {{roots, "Ann", "1", "1"}, {"DISPLAY=:4095", "SDL_VIDEODRIVER=offscreen"}, exit_failed, "needs a display"},
        {{binary_of("complex_numbers"), "Ann", "1", "1"}, {}, exit_failed, "or a terminal"},
        {{roots, "Ann", "0", "1"}, {}, exit_bad_usage, "usage: finding_roots NAME LEVEL SET"},
    };
    for (const refusal& refused : cases) {
        // A new directory for each case, so that a file found at the end can only come from this
        // run.
        const scratch_directory directory;
        child_process program(refused.command, refused.settings, directory.path());
        EXPECT_EQ(program.exit_status(), refused.status);
        EXPECT_THAT(program.errors(), HasSubstr(refused.message));
        EXPECT_THAT(directory.names(), IsEmpty());
    }
}

}  // namespace
}  // namespace drills
