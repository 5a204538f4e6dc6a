#pragma once

#include <span>
#include <string_view>

#include "display/text/system.h"

namespace drills {

// The answers of `tw_detect_adapter`. The last two are adapters that start in a mode of their own.
constexpr int tw_adapter_colour = 1;
constexpr int tw_adapter_monochrome = 0;
constexpr int tw_adapter_other_monochrome = -1;
constexpr int tw_adapter_other_colour = -2;

int tw_read_equipment_word(tw_system& tw);
int tw_detect_adapter(tw_system& tw);

/// Lets the console show video memory as it is now.
void tw_present_screen(tw_system& tw);

/// Copy a run of cells from (row, col) on, by `tw_video_io_mode`. A run goes on in the next row and stops at the
/// screen's end; one that starts off the screen copies nothing.
void tw_read_screen_cells(tw_system& tw, int row, int col, std::span<cell> cells);
void tw_write_screen_cells(tw_system& tw, int row, int col, std::span<const cell> cells);

/// The copies of `tw_io_retrace`. No display of ours shows snow, so they need not wait for the retrace.
void tw_read_cells_in_retrace(tw_system& tw, int row, int col, std::span<cell> cells);
void tw_write_cells_in_retrace(tw_system& tw, int row, int col, std::span<const cell> cells);

/// Copy from or to video memory, `offset` cells from its start, as far as it reaches.
void tw_far_read(tw_system& tw, int offset, std::span<cell> cells);
void tw_far_write(tw_system& tw, int offset, std::span<const cell> cells);

/// Copies `n` cells, or as many as both runs hold. The runs may overlap.
void tw_move_memory(std::span<cell> destination, std::span<const cell> source, int n);

void tw_bios_set_cursor(tw_system& tw, int row, int col);
/// Blanks in `attribute` enter. Zero lines clears the area.
void tw_bios_scroll_up(tw_system& tw, cell_rect area, int lines, int attribute);
void tw_bios_scroll_down(tw_system& tw, cell_rect area, int lines, int attribute);

/// Throws `fatal_error`.
[[noreturn]] void tw_terminal_error(tw_system& tw, std::string_view message);

}  // namespace drills
