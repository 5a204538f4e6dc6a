/*
 * Checks the windows laid over the graphics screen: their frame, title, extra height, saved
 * background and selection bands. Windows are opened in cells whose right and bottom are
 * exclusive, and come back in pixels whose edges are inclusive.
 */
#include "display/graphics/windows.h"

#include "tests/display/graphics/graphics_fixture.h"
#include "tests/support/screen_text.h"

namespace drills {
namespace {

using graphics_windows = graphics_fixture;

// Columns 2 to 12 become pixels 2 * 8 = 16 to 12 * 8 - 1 = 95. The border lies 4 pixels in from
// the right edge, at 91, and 7 up from the bottom, at 48. The title's four characters leave six of
// the ten cells, so it starts at column 5 and its H stands at 6.
TEST_F(graphics_windows, a_window_has_a_frame_a_border_half_a_cell_in_and_a_centred_title) {
    const window_rect window = open_window(display, {2, 1, 12, 4}, " Hi ", window_style::problem);
    EXPECT_EQ(window, (window_rect{16, 14, 95, 55}));
    EXPECT_EQ(changed_since({}), window);
    EXPECT_EQ(row_text(screen, 1).find("Hi"), 6U);
    EXPECT_EQ(picture_of({86, 40, 96, 49}), (picture{"66777.7777.",  //
                                                     "66777.7777.",  //
                                                     "77777.7777.",  //
                                                     "77777.7777.",  //
                                                     "77777.7777.",  //
                                                     "77777.7777.",  //
                                                     "77777.7777.",  //
                                                     "77777.7777.",  //
                                                     "......7777.",  //
                                                     "7777777777."}));
}

// The form adds 3 rows: the bottom moves from 139 to 142, and border and content end with it, at
// 135 and 128. The saved window keeps 139.
TEST_F(graphics_windows, only_plain_windows_take_the_extra_height) {
    display.form = radical_fraction_form;
    EXPECT_EQ(open_window(display, {3, 5, 20, 10}, "", window_style::problem).bottom, 10 * 14 + 2);
    EXPECT_EQ(picture_of({40, 127, 40, 136}), (picture{"6", "6", "7", "7", "7", "7", "7", "7", ".", "7"}));
    EXPECT_EQ(open_saved_window(display, {3, 5, 20, 10}, "", window_style::message).bottom, 10 * 14 - 1);
}

TEST_F(graphics_windows, a_saved_window_clips_to_its_content_and_gives_the_screen_back) {
    open_window(display, {0, 0, 80, 24}, " Beneath ", window_style::full_screen);
    // A copy, since `screen` is a reference that follows what is drawn.
    const pixel_screen beneath = screen;
    const window_rect window = open_saved_window(display, {28, 4, 78, 20}, " Help ", window_style::reading);
    const pixel_screen opened = screen;
    // Inverting the whole screen makes the clip visible: here the window less one cell on each
    // side, and after closing the full screen again.
    kernel_invert_rect(kernel, display.screen_window);
    EXPECT_EQ(changed_since(opened), (window_rect{232, 70, 615, 265}));

    close_saved_window(display, window);
    EXPECT_TRUE(screen == beneath);
    kernel_invert_rect(kernel, display.screen_window);
    EXPECT_EQ(changed_since(beneath), display.screen_window);
}

TEST_F(graphics_windows, a_saved_image_of_more_than_64000_bytes_ends_the_program) {
    // At half a byte a pixel, 608 * 210 / 2 = 63840 still fits, while 416 * 308 / 2 = 64064 does
    // not.
    close_saved_window(display, open_saved_window(display, {0, 0, 76, 15}, "", window_style::message));  // 63840
    EXPECT_THAT(
        [this] {
            open_saved_window(display, {0, 0, 52, 22}, "", window_style::message);
        },  // 64064
        testing::ThrowsMessage<fatal_error>(testing::StrEq("\nInsufficient Memory\n")));
}

TEST_F(graphics_windows, each_band_reaches_as_far_as_its_form_says_and_comes_off_again) {
    const window_rect window{400, 70, 623, 307};
    // Row 2 lies below the border and two other rows, hence 3 * 14.
    const int row_top = 70 + 3 * 14;
    const std::pair<band_form, window_rect> cases[] = {
        {band_form{}, {408, row_top - 4, 615, row_top + 14}},
        {radical_band, {408, row_top - 8, 615, row_top + 15}},
        {three_row_band, {408, row_top - 28, 615, row_top + 16}},
    };
    for (const auto& [band, covered] : cases) {
        display.form.band = band;
        invert_row_band(display, window, 2);
        EXPECT_EQ(changed_since({}), covered);
        invert_row_band(display, window, 2);
        EXPECT_TRUE(screen == pixel_screen{});
    }
}

}  // namespace
}  // namespace drills
