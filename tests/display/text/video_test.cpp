/*
 * Checks how the library reaches video memory: which access it picks for a reported adapter, what
 * a run of cells does at the edges of the screen, and how a mode it does not know ends. Results of
 * writing are read from the simulated video memory itself.
 */
#include "display/text/video.h"

#include "display/text/composition.h"
#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using tw_video = text_fixture;

// The last two reports differ only in their second number, 0x60 against 0x61, and only the adapter
// and the text colour change with it.
TEST_F(tw_video, the_adapter_decides_the_video_access_and_the_colours) {
    const struct {
        adapter_report report;
        int adapter, io_mode, segment, port, text_attr;
    } cases[] = {
        {{0x4431, 1}, 0, 1, 0xB000, 0x3BA, 0x07},     {{0x0010, 0}, 1, 2, 0xB800, 0x3DA, 0x1E},
        {{0x4421, 1}, 1, 2, 0xB800, 0x3DA, 0x1E},     {{0x4401, 0x60}, -1, 1, 0xB800, 0x3DA, 0x07},
        {{0x4401, 0x61}, -2, 1, 0xB800, 0x3DA, 0x1E},
    };
    for (const auto& one : cases) {
        console.other_adapter = [&one] { return one.report; };
        tw_system started(console);
        tw_init(started, false);
        EXPECT_EQ(tw_detect_adapter(started), one.adapter);
        EXPECT_EQ(started.tw_video_io_mode, one.io_mode);
        EXPECT_EQ(started.tw_video_segment, one.segment);
        EXPECT_EQ(started.tw_video_status_port, one.port);
        EXPECT_EQ(started.tw_colour_schemes[1].text, one.text_attr);
    }
}

TEST_F(tw_video, both_modes_copy_runs_across_rows_and_stop_at_the_end_of_the_screen) {
    const std::vector<cell> run = {{'a', 1}, {'b', 2}, {'c', 3}};
    for (const int mode : {tw_io_direct, tw_io_retrace}) {
        // Painted afresh for each mode, or the cells of the first would hide a second mode that
        // writes nothing.
        tw.video_memory = tw.tw_background_screen;
        tw.tw_video_io_mode = mode;
        // Neither start lies on the screen, and the run is dropped whole. Counted on as plain
        // offsets, its cells would turn up from (0, 0) and (4, 0).
        tw_write_screen_cells(tw, -1, 79, run);
        tw_write_screen_cells(tw, 3, 80, run);
        EXPECT_TRUE(only_background());

        // 'a' takes the last column of row 23, 'b' and 'c' go on at (24, 0) and (24, 1). The next
        // run starts two cells before the end, so its 'c' is lost.
        tw_write_screen_cells(tw, 23, 79, run);
        tw_write_screen_cells(tw, 24, 78, run);
        EXPECT_EQ(screen({23, 0, 24, 2}), picture({"...", "bc."}));
        EXPECT_EQ(screen({23, 77, 24, 79}), picture({"..a", ".ab"}));
        EXPECT_EQ(hardware_cursor(), position(0, 0));
        std::vector<cell> read(3);
        tw_read_screen_cells(tw, 23, 79, read);
        EXPECT_EQ(read, run);
    }
}

TEST_F(tw_video, an_unknown_mode_is_fatal) {
    tw.tw_video_io_mode = 3;
    const auto is_fatal =
        testing::ThrowsMessage<fatal_error>(testing::StrEq("\nTERMINAL ERROR: Invalid Video I/O Mode (QV_VIO)\n"));
    EXPECT_THAT([this] { tw_print_at(tw, 0, 0, "a"); }, is_fatal);
    EXPECT_THAT([this] { tw_capture_screen(tw); }, is_fatal);
}

}  // namespace
}  // namespace drills
