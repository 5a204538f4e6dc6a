/*
 * Shows cell screens through a cell_display on an in-memory console and checks the pixels that
 * arrive there. Both tests compare the left edge of a cell, 14 pixels from top to bottom, with a
 * string of hexadecimal colours.
 */
#include "platform/cell_display.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_console.h"

namespace drills {
namespace {

class cell_display_test : public testing::Test {
protected:
    /// The first pixel column of a cell, top to bottom, as hexadecimal colours.
    std::string left_edge_of(int column) const {
        std::string colours;
        for (int y = 0; y < 14; ++y) {
            colours += "0123456789abcdef"[window.pixels.at(8 * column, y)];
        }
        return colours;
    }

    // Members are initialised in this order, so window is bound before owned gives its console
    // away.
    std::unique_ptr<scripted_console> owned = std::make_unique<scripted_console>();
    scripted_console& window = *owned;
    cell_display display{std::move(owned)};
    // The cursor starts off row 0, so its lines do not show in the cells read there.
    cell_screen screen{.cursor_row = 25};
};

TEST_F(cell_display_test, draws_colours_and_takes_the_cursor_along) {
    screen.at(0, 0) = {'H', 0x1E};
    screen.at(0, 1) = {' ', 0x6F};
    screen.cursor_row = 0;
    display.show(screen);
    EXPECT_EQ(left_edge_of(0), "11eeeeeeeeeeee");
    screen.cursor_column = 1;
    display.show(screen);
    // Without the cursor the last two pixels fall back to background 1; the blank beside it now
    // ends in its own foreground, f.
    EXPECT_EQ(left_edge_of(0), "11eeeeeeeeee11");
    EXPECT_EQ(left_edge_of(1), "666666666666ff");
}

TEST_F(cell_display_test, a_monochrome_adapter_knows_only_its_few_looks) {
    window.in_colour = false;
    // Attribute 0x01 underlines: its last pixel is lit although the H has ended.
    const std::pair<std::uint8_t, std::string> looks[] = {{0x07, "00777777777700"},
                                                          {0x1E, "00ffffffffff00"},
                                                          {0x70, "77000000000077"},
                                                          {0x01, "00777777777707"},
                                                          {0x00, "00000000000000"}};
    for (const auto& [attribute, edge] : looks) {
        screen.at(0, 0) = {'H', attribute};
        display.show(screen);
        EXPECT_EQ(left_edge_of(0), edge) << int{attribute};
    }
}

}  // namespace
}  // namespace drills
