/*
 * Checks how keys reach the caller of tw_get_key and what may happen while it waits: showing the
 * screen, idle calls, the hot key and moving a window by keyboard. The fixture's console hands out
 * a prepared list of keys and throws input_ended when it is empty, so a wait that would last for
 * ever ends the call instead. Several tests rely on that exception to see whether flags and the
 * screen are put back on the way out.
 */
#include "display/text/keyboard.h"

#include "tests/display/text/text_fixture.h"

namespace drills {
namespace {

using tw_keyboard = text_fixture;

TEST_F(tw_keyboard, pushed_back_keys_come_first_and_in_order) {
    console.keys = {key_f1, key_enter};
    // The queue takes 99 keys; the hundredth is refused with -1 and leaves the others as they
    // were. The console's own keys wait until the queue is empty.
    for (int key = 1; key <= 99; ++key) {
        ASSERT_EQ(tw_push_back_key(tw, key), 0);
    }
    EXPECT_EQ(tw_push_back_key(tw, 100), -1);
    for (int key = 1; key <= 99; ++key) {
        ASSERT_EQ(tw_get_key(tw), key);
    }
    EXPECT_EQ(tw_get_key(tw), key_f1);
    EXPECT_EQ(tw_get_key(tw), key_enter);

    // Read raw, the arrow gives the code 0x48, which is also the letter 'H', so the extended flag
    // is needed to tell them apart.
    console.keys = {key_up};
    EXPECT_EQ(tw_read_key_raw(tw), 0x48);
    EXPECT_TRUE(tw.tw_last_key_extended);
}

TEST_F(tw_keyboard, the_screen_is_shown_once_before_the_wait) {
    tw_print_at(tw, 0, 0, "ready");
    // Called when a key is about to be read, so it sees what the console has been shown by then.
    console.before_key = [this] { EXPECT_EQ(picture_of(console.cells, {0, 0, 0, 5}), picture({"ready."})); };
    EXPECT_THROW(tw_get_key(tw), input_ended);
    EXPECT_EQ(console.frames_shown, 1);
    EXPECT_THAT(console.pauses, testing::IsEmpty());
}

TEST_F(tw_keyboard, the_idle_handler_runs_between_pauses_until_a_key_comes) {
    int calls = 0;
    tw.tw_idle_handler = [&] {
        // Writes 1, 2 and 3 in turn; the third call supplies the key that ends the wait.
        tw_put_char_attr(tw, '0' + ++calls, 0x07);
        if (calls == 3) {
            console.keys = {'k'};
        }
    };
    EXPECT_EQ(tw_get_key(tw), 'k');
    EXPECT_EQ(picture_of(console.cells, {0, 0, 0, 3}), picture({"123."}));
    EXPECT_EQ(console.pauses.size(), 3);
}

TEST_F(tw_keyboard, the_hot_key_is_served_once_at_a_time_and_the_cursor_put_back) {
    std::vector<int> seen_by_handler;
    tw.tw_hot_key_handler = [&] {
        tw_set_cursor(tw, 9, 9);
        // This read happens while the hot key is being served, so it must get F1 as a plain key
        // instead of starting the handler again.
        seen_by_handler.push_back(tw_get_key(tw));
    };
    // The first F1 is returned, as the hot key is still off. The second starts the handler, the
    // third is read by the handler, and 'k' goes to the outer call. The last F1 is left for the
    // exception below.
    console.keys = {key_f1, key_f1, key_f1, 'k', key_f1};
    EXPECT_EQ(tw_get_key(tw), key_f1) << "not enabled yet";
    tw.tw_hot_key_enabled = true;
    tw_set_cursor(tw, 2, 3);
    EXPECT_EQ(tw_get_key(tw), 'k');
    EXPECT_THAT(seen_by_handler, testing::ElementsAre(key_f1));
    EXPECT_EQ(hardware_cursor(), position(2, 3));

    // The handler's own read runs out of keys here. Were the flag left set, the hot key would not
    // be served again.
    EXPECT_THROW(tw_get_key(tw), input_ended);
    EXPECT_FALSE(tw.tw_in_hot_key);
}

TEST_F(tw_keyboard, the_bell_can_be_silenced) {
    tw_beep(tw);
    tw.tw_beep_enabled = false;
    tw_beep(tw);
    EXPECT_EQ(console.bells, 1);
}

using tw_interactive_move = text_fixture;

TEST_F(tw_interactive_move, the_keys_move_and_size_the_window_within_its_limits) {
    // The 3 x 3 buffer limits a framed window to 5 x 5, and the interior cannot shrink below one
    // cell. In the fourth case the second Down and Right are therefore ignored, and Left and Up
    // lead from {1, 1, 5, 5} back to {1, 1, 4, 4}.
    const struct {
        cell_rect from;
        std::deque<int> keys;
        cell_rect to;
    } cases[] = {
        {{1, 1, 4, 4}, {key_up, key_up, key_left, key_left, 'x', key_enter}, {0, 0, 3, 3}},
        {{20, 75, 23, 78}, {key_down, key_down, key_right, key_right, key_escape}, {21, 76, 24, 79}},
        {{1, 1, 4, 4}, {key_end, key_up, key_up, key_left, key_left, key_f2}, {1, 1, 3, 3}},
        {{1, 1, 4, 4}, {key_end, key_down, key_down, key_right, key_right, key_left, key_up, key_enter}, {1, 1, 4, 4}},
        {{21, 76, 24, 79}, {key_end, key_down, key_right, key_end, key_up, key_enter}, {20, 76, 23, 79}},
    };
    for (const auto& one : cases) {
        const int w = open(one.from, framed, ' ', 3, 3);
        console.keys = one.keys;
        // F2 starts the move from inside tw_get_key, and the 'k' behind the closing key must be
        // what that same call returns.
        console.keys.push_front(key_f2);
        console.keys.push_back('k');
        EXPECT_EQ(tw_get_key(tw), 'k');
        EXPECT_TRUE(window(w).outer() == one.to) << screen({0, 0, 24, 79});
        EXPECT_EQ(tw.tw_current_window, w);
        tw_close_window(tw, w);
        EXPECT_TRUE(only_background());
    }
}

TEST_F(tw_interactive_move, an_outline_and_instructions_show_and_go_even_when_the_input_ends) {
    const int w = open({0, 0, 2, 3}, tw_flag_visible, '#');
    const cell_screen before = tw.video_memory;
    // Switched off so that the last check can tell a restored setting from one that was merely set
    // to true.
    tw.tw_overlap_test = false;
    std::vector<std::string> prompts;
    console.before_key = [&] { prompts.push_back(picture_of(console.cells, {24, 0, 24, 79}).rows[0]); };
    console.keys = {key_right, key_end, key_right};
    EXPECT_THROW(tw_move_window_interactively(tw, w), input_ended);

    // The console keeps the last frame shown before the exception, while video memory is already
    // restored. The second Right widens nothing, as the window is as wide as its 4-column buffer.
    EXPECT_EQ(picture_of(console.cells, {0, 0, 2, 5}), picture({"#┌──┐.", "#│##│.", "#└──┘."}));
    EXPECT_EQ(prompts.front(), "    Use Arrows to Move Window -- Press End to Change Size -- Return to Quit    .");
    EXPECT_EQ(prompts.back(), "    Use Arrows to Change Size -- Press End to Move Window -- Return to Quit    .");
    EXPECT_TRUE(tw.video_memory.cells == before.cells);
    EXPECT_EQ(tw.tw_open_count, 1);
    EXPECT_FALSE(tw.tw_in_move);
    EXPECT_FALSE(tw.tw_overlap_test);
}

TEST_F(tw_interactive_move, it_needs_its_key_a_movable_window_and_a_free_slot) {
    console.keys = {key_f2, key_f2};
    EXPECT_EQ(tw_get_key(tw), key_f2) << "no window is open";
    const int w = open({0, 0, 2, 2}, framed);
    // The call returns the key in force until now. With 0 there is no move key, so F2 arrives as
    // an ordinary key although a movable window is open.
    EXPECT_EQ(tw_set_move_key(tw, 0), key_f2);
    EXPECT_EQ(tw_get_key(tw), key_f2);

    EXPECT_EQ(tw_move_window_interactively(tw, open({0, 0, 2, 2}, 0)), -1);
    EXPECT_EQ(tw_move_window_interactively(tw, open({0, 0, 2, 2}, framed | tw_flag_fixed)), -2);
    // Uses up the slots, so that the move fails for want of one although the window itself could
    // be moved.
    while (open({0, 0, 2, 2}, 0) > 0) {
    }
    EXPECT_EQ(tw_move_window_interactively(tw, w), -3);
}

}  // namespace
}  // namespace drills
