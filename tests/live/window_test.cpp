// The real programs in a real window.

#include <gmock/gmock.h>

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

class in_a_window : public testing::Test {
protected:
    /// Returns when the first frame has come.
    void start(const std::string& name, const std::string& level, std::vector<std::string> settings = {}) {
        settings.push_back(desktop->setting());
        // SDL and the libraries that it loads keep some memory for good; the sessions in memory look for our leaks.
        settings.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        program.emplace(std::vector<std::string>{bin / name, "Zoé", level, "7"}, settings, directory.path());
        desktop->focus_window();
        ASSERT_TRUE(shows("to "));
    }

    /// The picture in the middle of the window, where it is enlarged `scale` times.
    pixel_screen picture() const {
        const desktop_area window = desktop->window_area();
        const int width = pixel_screen::width * scale;
        const int height = pixel_screen::height * scale;
        const std::vector<std::uint32_t> colours = desktop->colours_in(
            {window.x + (window.width - width) / 2, window.y + (window.height - height) / 2, width, height});
        pixel_screen screen;
        for (int y = 0; y < pixel_screen::height; ++y) {
            for (int x = 0; x < pixel_screen::width; ++x) {
                const int place = (y * width + x) * scale;
                screen.set(x, y, pc_colour_of(colours[static_cast<std::size_t>(place)]));
            }
        }
        return screen;
    }

    static int pc_colour_of(std::uint32_t rgb) {
        for (int colour = pc_colour::black; colour <= pc_colour::white; ++colour) {
            if (rgb_of(colour) == rgb) {
                return colour;
            }
        }
        throw std::runtime_error("the window shows a colour that is not in the palette");
    }

    testing::AssertionResult shows(const std::string& words) const {
        return comes_to_show([this] { return text_of(picture()); }, words);
    }

    std::optional<virtual_desktop> desktop{std::in_place};
    std::filesystem::path bin = DRILLS_BIN;
    int scale = 2;
    scratch_directory directory;
    std::optional<child_process> program;
};

class every_binary : public in_a_window, public testing::WithParamInterface<catalogue_entry> {};

TEST_P(every_binary, plays_a_set_through_to_its_files) {
    const topic_layout& layout = GetParam().subject.layout;
    const std::string chapter = std::to_string(layout.topic_number.chapter);
    const std::string section = std::to_string(layout.topic_number.section);
    start(GetParam().program, "2");
    ASSERT_TRUE(shows("Problem Set #7"));
    EXPECT_EQ(desktop->window_title() + " ", chapter + "." + section + layout.title);

    desktop->press({"F1"});
    ASSERT_TRUE(shows("to exit Help."));
    desktop->press({"Escape", "Return", "Down", "Return", "Up", "KP_Enter", "Return"});
    ASSERT_TRUE(shows(", Zoé"));
    desktop->press({"Escape"});
    ASSERT_TRUE(shows("To quit press"));
    desktop->press({"Shift_L", "Control_R", "Escape"});  // a modifier alone does not call the quit off

    EXPECT_EQ(program->exit_status(), exit_finished);
    EXPECT_EQ(program->errors(), "");
    EXPECT_EQ(directory.read("rec"), "2 7 " + chapter + " " + section);
    EXPECT_EQ(directory.read("record"), "topic " + chapter + "." + section + ", 18 problems, level 2\n");
}

INSTANTIATE_TEST_SUITE_P(live, every_binary, testing::ValuesIn(catalogue()),
                         [](const auto& test) { return test.param.program; });

TEST_F(in_a_window, the_installed_programs_need_nothing_beside_them) {
    const scratch_directory prefix;
    output_of({DRILLS_CMAKE, "--install", bin.parent_path(), "--prefix", prefix.path()});
    EXPECT_THAT(prefix.read("share/doc/algebra_drills/terminus-font-OFL.txt"), HasSubstr("SIL OPEN FONT LICENSE"));
    bin = prefix.path() / "bin";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bin), {}), std::ssize(catalogue()));
    start("radical_equations", "1");
    EXPECT_TRUE(shows("Solve equations:"));
}

TEST_F(in_a_window, closing_it_or_a_stop_signal_keeps_the_students_place) {
    directory.write("disk.id", "2");  // and nobody is asked for a disk
    for (const int signal : {0, SIGINT, SIGTERM, SIGHUP}) {
        start("finding_roots", "3");
        desktop->press({"Return", "F1"});
        ASSERT_TRUE(shows("Help Window"));
        signal == 0 ? desktop->close_window() : program->send_signal(signal);
        EXPECT_EQ(program->exit_status(), exit_finished) << signal;
        EXPECT_EQ(directory.read("rec"), "3 7 7 1");
        std::filesystem::remove(directory.path() / "rec");
    }
    EXPECT_EQ(std::ranges::count(directory.read("record"), '\n'), 4);
}

TEST_F(in_a_window, losing_the_desktop_is_a_failure_but_keeps_the_students_place) {
    start("complex_numbers", "3");
    desktop.reset();
    EXPECT_EQ(program->exit_status(), exit_failed);
    EXPECT_EQ(directory.read("rec"), "3 7 6 5");
    EXPECT_EQ(directory.read("record"), "topic 6.5, 18 problems, level 3\n");
}

TEST_F(in_a_window, a_full_disk_is_reported_and_the_other_file_still_written) {
    std::filesystem::create_symlink("/dev/full", directory.path() / "record");
    start("finding_roots", "4");
    desktop->press({"Escape"});
    EXPECT_EQ(program->exit_status(), exit_failed);
    EXPECT_EQ(program->errors(), "Cannot write \"record\": No space left on device\n");
    EXPECT_EQ(directory.read("rec"), "1 1 0 0");
}

TEST_F(in_a_window, the_picture_takes_the_largest_whole_size_that_fits) {
    desktop.emplace(1366, 720);
    scale = 1;
    start("finding_roots", "1");
    EXPECT_EQ(desktop->window_area().width, pixel_screen::width);
    desktop->resize_window(1350, 710);
    scale = 2;
    EXPECT_TRUE(shows("Problem Set #7"));
    desktop->resize_window(1000, 600);
    scale = 1;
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
        EXPECT_THAT(colours, ElementsAre(pc_colour::black, pc_colour::light_grey, pc_colour::white));
        desktop->close_window();
        EXPECT_EQ(program->exit_status(), exit_finished);
    }
}

TEST_F(in_a_window, the_bell_opens_the_sound_device_and_lets_the_program_sleep_again) {
    start("finding_roots", "1", {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=sound"});
    EXPECT_TRUE(falls_asleep(program->id()));
    EXPECT_THAT(directory.names(), IsEmpty());
    desktop->press({"x"});
    EXPECT_TRUE(eventually([this] { return directory.read("sound").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_TRUE(falls_asleep(program->id()));
}

TEST_F(in_a_window, without_a_sound_device_the_bell_is_quietly_nothing) {
    start("finding_roots", "1", {"SDL_AUDIODRIVER=alsa", "AUDIODEV=no_such_device"});
    desktop->press({"x", "x", "Escape", "Escape"});
    EXPECT_EQ(program->exit_status(), exit_finished);
    EXPECT_EQ(program->errors(), "");
}

TEST(without_a_window, a_program_says_what_is_wrong_and_writes_nothing) {
    struct refusal {
        std::vector<std::string> command;
        std::vector<std::string> settings;
        int status;
        std::string message;
    };
    const std::string roots = binary_of("finding_roots");
    const refusal cases[] = {
        {{roots, "Ann", "1", "1"}, {}, exit_failed, "needs a display"},
        {{roots, "Ann", "1", "1"}, {"DISPLAY=:4095", "LSAN_OPTIONS=detect_leaks=0"}, exit_failed, "needs a display"},
        {{roots, "Ann", "1", "1"}, {"DISPLAY=:4095", "SDL_VIDEODRIVER=offscreen"}, exit_failed, "needs a display"},
        {{binary_of("complex_numbers"), "Ann", "1", "1"}, {}, exit_failed, "or a terminal"},
        {{roots, "Ann", "0", "1"}, {}, exit_bad_usage, "usage: finding_roots NAME LEVEL SET"},
    };
    for (const refusal& refused : cases) {
        const scratch_directory directory;
        child_process program(refused.command, refused.settings, directory.path());
        EXPECT_EQ(program.exit_status(), refused.status);
        EXPECT_THAT(program.errors(), HasSubstr(refused.message));
        EXPECT_THAT(directory.names(), IsEmpty());
    }
}

}  // namespace
}  // namespace drills
