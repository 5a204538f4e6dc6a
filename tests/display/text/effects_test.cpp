/*
 * Checks the opening and closing effects of windows by the frames they show, the waits between
 * those frames and the cells they leave behind. The first tests film a window with a console of
 * their own, which adds each frame to the right of the film, so an expected picture reads from
 * left to right in time. The later ones use the fixture's system and compare its recorded pauses
 * and its video memory. Films and pause lists are emptied between opening and closing, so that the
 * two halves are judged apart.
 */
#include "display/text/effects.h"

#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using std::chrono::microseconds;

/// A console that keeps a picture of the screen's top left corner each time it is shown.
class filming_console final : public text_console {
public:
    // Has to be set before the first frame is shown, since show() cuts this rectangle out of the
    // screen.
    cell_rect filmed;
    /// The frames side by side.
    picture film;

    void show(const cell_screen& screen) override {
        const picture frame = picture_of(screen, filmed);
        // The first frame gives the film its rows. A blank goes in front of a frame once its row
        // holds something, so three frames 4 cells wide make rows of 4 + 1 + 4 + 1 + 4 = 14 cells.
        film.rows.resize(frame.rows.size());
        for (std::size_t row = 0; row < frame.rows.size(); ++row) {
            film.rows[row] += (film.rows[row].empty() ? "" : " ") + frame.rows[row];
        }
    }
    int read_key() override { throw input_ended{}; }
    bool key_waiting() override { return false; }
    void pause(microseconds /*time*/) override {}
    void ring_bell() override {}
    bool has_colour() const override { return true; }
};

void expect_films(int effect, cell_rect area, const picture& opening, const picture& closing) {
    filming_console camera;
    camera.filmed = area;
    tw_system tw(camera);
    // The dots must be there before tw_init, which is asked to capture them as the background that
    // a closing window gives back.
    tw.video_memory.cells.fill({'.', 0x07});
    tw_init(tw, true);
    const int w = tw_open_window(tw, area, "", tw_flag_visible | tw_flag_border | effect, 0, 0, 1, '#');
    EXPECT_EQ(std::exchange(camera.film, {}), opening);
    tw_close_window(tw, w);
    EXPECT_EQ(camera.film, closing);
}

using tw_effects = text_fixture;

// The block starts at row 2, columns 4 to 5, and gains a row and two columns on each side: rows 1
// to 3, columns 2 to 7, then the whole window. The border comes with the last frame.
TEST_F(tw_effects, centre_grows_and_shrinks_ring_by_ring) {
    expect_films(tw_effect_centre, {0, 0, 4, 9},
                 {".......... .......... ╔════════╗",  //
                  ".......... ..######.. ║########║",  //
                  "....##.... ..######.. ║########║",  //
                  ".......... ..######.. ║########║",  //
                  ".......... .......... ╚════════╝"},
                 {".......... .......... ..........",  //
                  "..######.. .......... ..........",  //
                  "..######.. ....##.... ..........",  //
                  "..######.. .......... ..........",  //
                  ".......... .......... .........."});
}

// The first two opening frames paint nothing, so opening takes four frames; closing has no such
// idle frames and takes two.
TEST_F(tw_effects, centre_spends_empty_steps_on_a_small_window) {
    expect_films(tw_effect_centre, {0, 0, 2, 5},
                 {"...... ...... ...... ╔════╗",  //
                  "...... ...... ..##.. ║####║",  //
                  "...... ...... ...... ╚════╝"},
                 {"...... ......",  //
                  "..##.. ......",  //
                  "...... ......"});
}

// Outlines of 2 x 3 and 3 x 5 are not wiped, so the second frame still has the end of the first
// outline inside it. Closing draws them in reverse order over the window's contents.
TEST_F(tw_effects, corner_leaves_a_trail_of_outlines) {
    expect_films(tw_effect_corner, {0, 0, 3, 6},
                 {"┌─┐.... ┌───┐.. ╔═════╗",  //
                  "└─┘.... │─┘.│.. ║#####║",  //
                  "....... └───┘.. ║#####║",  //
                  "....... ....... ╚═════╝"},
                 {"┌───┐═╗ ┌─┐─┐═╗ .......",  //
                  "│###│#║ └─┘#│#║ .......",  //
                  "└───┘#║ └───┘#║ .......",  //
                  "╚═════╝ ╚═════╝ ......."});
}

// The bottom row enters first, at the top of the area, and each frame slides the contents down by
// one row; closing slides them up again.
TEST_F(tw_effects, roll_moves_the_window_through_its_top_edge) {
    expect_films(tw_effect_roll, {0, 0, 2, 3},
                 {"╚══╝ ║##║ ╔══╗",  //
                  ".... ╚══╝ ║##║",  //
                  ".... .... ╚══╝"},
                 {"║##║ ╚══╝ ....",  //
                  "╚══╝ .... ....",  //
                  ".... .... ...."});
}

TEST_F(tw_effects, the_waits_depend_on_the_size) {
    const struct {
        int effect, width, height;
        // A count is 10 microseconds, so 1200 counts are a wait of 12 milliseconds. Where no waits
        // are expected the list is empty and the count plays no part. The two roll rows fit 1000
        // less the number of cells: 26 x 8 = 208 leaves 792, and 50 x 20 leaves 0.
        unsigned opening_waits, closing_waits;
        int counts;
    } cases[] = {
        {tw_effect_none, 26, 8, 0, 0, 0},     {tw_effect_centre, 26, 8, 4, 4, 1200},
        {tw_effect_centre, 6, 3, 3, 1, 1800}, {tw_effect_centre, 3, 9, 3, 0, 2000},
        {tw_effect_centre, 40, 1, 0, 0, 0},   {tw_effect_centre, 80, 24, 0, 0, 0},
        {tw_effect_corner, 26, 9, 8, 8, 200}, {tw_effect_corner, 26, 10, 0, 0, 0},
        {tw_effect_roll, 26, 8, 8, 8, 792},   {tw_effect_roll, 50, 20, 0, 0, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << one.effect << ": " << one.width << " x " << one.height);
        const int w = open({0, 0, one.height - 1, one.width - 1}, tw_flag_visible | one.effect);
        EXPECT_EQ(std::exchange(console.pauses, {}), std::vector(one.opening_waits, microseconds(10 * one.counts)));
        tw_close_window(tw, w);
        EXPECT_EQ(std::exchange(console.pauses, {}), std::vector(one.closing_waits, microseconds(10 * one.counts)));
    }
}

TEST_F(tw_effects, every_effect_covers_its_rectangle_and_touches_nothing_else) {
    // Unlike the background, so that any cell copied from outside the window shows.
    tw.video_memory.cells.fill({'x', 0x07});
    // Cells outside the window must keep their 'x' throughout, while the closed area turns into
    // the captured '.' and not into the 'x' that stood there before.
    const cell_screen start = tw.video_memory;
    const auto expect_only = [&](cell_rect area, cell inside) {
        cell_screen expected = start;
        for (int row = area.top; row <= area.bottom; ++row) {
            std::fill_n(&expected.at(row, area.left), area.right - area.left + 1, inside);
        }
        EXPECT_TRUE(tw.video_memory.cells == expected.cells) << screen({0, 0, 24, 79});
    };
    for (const int effect : {tw_effect_none, tw_effect_centre, tw_effect_corner, tw_effect_roll}) {
        for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 49, 80}) {
            for (const int height : {1, 2, 3, 4, 5, 6, 7, 16, 25}) {
                const int left = (80 - width) / 2;
                const cell_rect area = {25 - height, left, 24, left + width - 1};
                const int w = open(area, tw_flag_visible | effect, '#');
                expect_only(area, {'#', 0x1E});
                tw_close_window(tw, w);
                expect_only(area, {'.', 0x07});
                // The comparison goes on after a mismatch, so this ends the test at the first bad
                // size instead of running through all 540 windows.
                ASSERT_FALSE(HasFailure()) << effect << ": " << width << " x " << height;
                tw.video_memory = start;
            }
        }
    }
}

TEST_F(tw_effects, while_writes_are_suspended_only_the_shadow_screen_changes) {
    tw.tw_suspend_screen_writes = true;
    for (const int effect : {tw_effect_none, tw_effect_centre, tw_effect_corner, tw_effect_roll}) {
        tw_close_window(tw, open({0, 0, 9, 19}, framed | effect));
    }
    // This window stays open, so that its text can reach the screen when the effect is played by
    // hand once writes are allowed again.
    const int w = open({0, 0, 0, 3}, tw_flag_visible | tw_effect_roll);
    tw_print_at(tw, 0, 0, "ab");
    EXPECT_TRUE(only_background());
    EXPECT_EQ(console.frames_shown, 0);
    tw.tw_suspend_screen_writes = false;
    tw_play_open_effect(tw, w);
    EXPECT_EQ(screen({0, 0, 0, 4}), picture({"ab  ."}));
}

}  // namespace
}  // namespace drills
