/*
 * Checks how paging keys move a view over a list with gaps, and when the bell rings. Each test
 * sends keys through `scroll_line_pages` and compares the four visible rows as letters, with a
 * blank for a line without a record.
 */
#include "display/graphics/pager.h"

#include "display/graphics/windows.h"
#include "platform/keys.h"
#include "tests/display/graphics/graphics_fixture.h"
#include "tests/support/screen_text.h"

namespace drills {
namespace {

/// Three pages of four lines; each record is the letter of its line, a for line 0.
class line_pager : public graphics_fixture {
protected:
    line_pager() {
        for (const int line : {1, 3, 4, 7, 10, 11}) {
            lines.push_back({.line = line, .text = {static_cast<char>('a' + line)}});
        }
        view = show_line_page(display, window, 0, lines);
    }

    // The view keeps its place between calls, so each call goes on from the last one. Column 1 is
    // the first inside the window's border.
    std::string shown_after(const std::vector<int>& keys) {
        for (const int key : keys) {
            scroll_line_pages(display, window, key, lines, view);
        }
        std::string letters;
        for (int row = 1; row <= 4; ++row) {
            letters += row_text(screen, row)[1];
        }
        return letters;
    }

    window_rect window = open_saved_window(display, {0, 0, 10, 6}, "", window_style::reading);
    line_list lines;
    line_view view;
};

TEST_F(line_pager, moves_line_by_line_to_the_end_and_back) {
    const std::string all_lines = " b de  h  kl";
    for (std::size_t first = 1; first <= 8; ++first) {
        EXPECT_EQ(shown_after({key_down}), all_lines.substr(first, 4));
    }
    // The comparison comes before the decrement, so the body sees 7 down to 0 and the unsigned
    // counter does not wrap inside it.
    for (std::size_t first = 8; first-- > 0;) {  // the last step finds no record before the first
        EXPECT_EQ(shown_after({key_up}), all_lines.substr(first, 4));
    }
    EXPECT_EQ(console.bells, 0);
}

TEST_F(line_pager, a_page_key_goes_to_the_start_of_a_page) {
    EXPECT_EQ(shown_after({key_down, key_page_down}), "e  h");
    // From 4 the view moves on to 6, and page up then goes to the start of that same page, 4, not
    // to 0.
    EXPECT_EQ(shown_after({key_down, key_down, key_page_up}), "e  h");
    EXPECT_EQ(shown_after({key_page_down}), "  kl");
    EXPECT_EQ(shown_after({key_page_up, key_page_up}), " b d");
    EXPECT_EQ(console.bells, 0);
}

TEST_F(line_pager, rings_at_either_end_and_ignores_other_keys) {
    EXPECT_EQ(shown_after({key_up, key_page_up, key_enter}), " b d");
    EXPECT_EQ(console.bells, 2);
    EXPECT_EQ(shown_after({key_page_down, key_page_down, key_down, key_page_down}), "  kl");
    EXPECT_EQ(console.bells, 4);
}

}  // namespace
}  // namespace drills
