/*
 * Checks the drawing kernel pixel by pixel: shapes, text, scrolling, saved images and clipping.
 * Each test draws through the kernel's functions and compares a small picture or the extent of the
 * change with what it expects.
 */
#include "tests/display/graphics/graphics_fixture.h"

namespace drills {
namespace {

using graphics_kernel_test = graphics_fixture;

// Both ends of a line are drawn. Inversion turns a colour into 15 less its number, so brown 6
// becomes 9 and black becomes white.
TEST_F(graphics_kernel_test, draws_lines_frames_fills_and_inversions) {
    kernel_frame_rect(kernel, {0, 0, 3, 3});
    kernel_move_to(kernel, 5, 0);
    kernel_line_to(kernel, 8, 3);
    kernel_line_to(kernel, 8, 0);
    kernel_set_background(kernel, pc_colour::brown);
    kernel_fill_rect(kernel, {10, 0, 12, 2});
    kernel_invert_rect(kernel, {12, 2, 13, 3});
    EXPECT_EQ(picture_of({0, 0, 13, 3}), (picture{"####.#..#.666.",  //
                                                  "#..#..#.#.666.",  //
                                                  "#..#...##.669#",  //
                                                  "####....#...##"}));
}

// A cell is 8 by 14 pixels, so a pen at y 21 covers rows 14 to 27. The blue background makes the
// whole cell count as changed.
TEST_F(graphics_kernel_test, a_character_fills_the_cell_whose_middle_the_pen_is_on) {
    kernel_set_background(kernel, pc_colour::blue);
    kernel_move_to(kernel, 16, 21);
    kernel_draw_text(kernel, "ab");
    EXPECT_EQ(changed_since({}), (window_rect{16, 14, 31, 27}));
    EXPECT_EQ(kernel_save_state(kernel).pen_x, 32);
}

// The contents move one pixel right and one up inside the rectangle only: column 4 keeps the
// frame's right edge, while column 0 and row 3 turn blue.
TEST_F(graphics_kernel_test, scrolling_uncovers_the_background) {
    kernel_frame_rect(kernel, {0, 0, 4, 3});
    kernel_set_background(kernel, pc_colour::blue);
    kernel_scroll_rect(kernel, {0, 0, 3, 3}, 1, -1);
    EXPECT_EQ(picture_of({0, 0, 4, 3}), (picture{"1#..#",  //
                                                 "1#..#",  //
                                                 "1####",  //
                                                 "1111#"}));
}

TEST_F(graphics_kernel_test, an_image_of_odd_size_comes_back_in_its_colours) {
    const window_rect area{1, 1, 5, 3};
    // As 5 and 3 have no common factor, the 15 colours land on 15 different pixels and fill the
    // area. At half a byte each they need 7.5 bytes, rounded up to 8.
    for (int colour = 1; colour <= 15; ++colour) {
        kernel_set_foreground(kernel, colour);
        kernel_plot(kernel, 1 + colour % 5, 1 + colour % 3);
    }
    const picture before = picture_of(area);
    std::vector<std::uint8_t> image(kernel_image_size(area));
    EXPECT_EQ(image.size(), 8U);
    kernel_save_image(kernel, area, image);
    kernel_erase_rect(kernel, area);
    kernel_restore_image(kernel, area, image);
    EXPECT_EQ(picture_of(area), before);
}

TEST_F(graphics_kernel_test, nothing_is_drawn_outside_the_clip_or_off_the_screen) {
    const window_rect beyond{-30, -30, 700, 400};
    for (const window_rect clip : {window_rect{10, 20, 30, 40}, window_rect{630, 340, 900, 900}}) {
        kernel_set_mode(kernel, kernel_mode::graphics);
        kernel_set_clip(kernel, clip);
        kernel_set_background(kernel, pc_colour::red);
        std::vector<std::uint8_t> image(kernel_image_size(beyond));
        kernel_save_image(kernel, beyond, image);
        kernel_restore_image(kernel, beyond, image);
        kernel_frame_rect(kernel, beyond);
        kernel_invert_rect(kernel, beyond);
        // A shift of 500 exceeds the height of the area, so the whole clip is uncovered in red.
        // The extent checked below therefore has to reach all four sides of the clip, and no
        // further.
        kernel_scroll_rect(kernel, beyond, 50, -500);
        kernel_move_to(kernel, -20, -20);
        kernel_line_to(kernel, 700, 380);
        kernel_move_to(kernel, clip.left - 20, clip.top);
        kernel_draw_text(kernel, "a text much wider than the clip");
        EXPECT_EQ(changed_since({}),
                  (window_rect{clip.left, clip.top, std::min(clip.right, 639), std::min(clip.bottom, 349)}));
    }
}

}  // namespace
}  // namespace drills
