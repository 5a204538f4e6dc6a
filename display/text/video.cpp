/*
 * Copies cells to and from `video_memory`, and tells the kind of adapter. A position becomes an
 * offset, the offset a span of video memory, and `tw_move_memory` copies as much as both sides
 * hold. A position off the screen ends as an empty span, so it copies nothing instead of failing.
 * The console sees none of it before `tw_present_screen`.
 */
#include "display/text/video.h"

#include <cstring>
#include <string>

#include "display/text/internal.h"

namespace drills {
namespace {

constexpr int screen_size = cell_screen::rows * cell_screen::columns;

/// Empty if `offset` lies outside video memory.
std::span<cell> video_memory_from(tw_system& tw, int offset) {
    // A start exactly at the end is valid and gives an empty span; one further on would be
    // undefined.
    return std::span(tw.video_memory.cells)
        .subspan(as_size(offset >= 0 && offset < screen_size ? offset : screen_size));
}

int offset_of(int row, int col, int row_length) {
    // The row length may differ from the screen's own: at 40 per row, (2, 5) gives 2 * 40 + 5 =
    // 85.
    return cell_screen::contains(row, col) ? row * bounded(row_length) + col : screen_size;
}

// Checked before each screen copy, since the mode is a plain number that can be set to anything.
// Direct copies take their row length from `tw_screen_cols`, the others from
// `cell_screen::columns`.
bool copies_in_retrace(tw_system& tw) {
    if (tw.tw_video_io_mode != tw_io_direct && tw.tw_video_io_mode != tw_io_retrace) {
        tw_terminal_error(tw, "Invalid Video I/O Mode (QV_VIO)");
    }
    return tw.tw_video_io_mode == tw_io_retrace;
}

}  // namespace

int tw_read_equipment_word(tw_system& tw) {
    return tw.console.adapter().equipment_word;
}

int tw_detect_adapter(tw_system& tw) {
    switch (tw_read_equipment_word(tw) & 0x30) {
        case 0x30:
            return tw_adapter_monochrome;
        case 0x00:
            // With both bits clear the equipment word does not settle the kind, so the adapter
            // byte's lowest bit decides.
            return (tw.console.adapter().adapter_byte & 1) != 0 ? tw_adapter_other_colour : tw_adapter_other_monochrome;
        default:
            return tw_adapter_colour;
    }
}

void tw_present_screen(tw_system& tw) {
    tw.console.show(tw.video_memory);
}

void tw_read_screen_cells(tw_system& tw, int row, int col, std::span<cell> cells) {
    if (copies_in_retrace(tw)) {
        tw_read_cells_in_retrace(tw, row, col, cells);
    } else {
        tw_far_read(tw, offset_of(row, col, tw.tw_screen_cols), cells);
    }
}

void tw_write_screen_cells(tw_system& tw, int row, int col, std::span<const cell> cells) {
    if (copies_in_retrace(tw)) {
        tw_write_cells_in_retrace(tw, row, col, cells);
    } else {
        tw_far_write(tw, offset_of(row, col, tw.tw_screen_cols), cells);
    }
}

void tw_read_cells_in_retrace(tw_system& tw, int row, int col, std::span<cell> cells) {
    tw_far_read(tw, offset_of(row, col, cell_screen::columns), cells);
}

void tw_write_cells_in_retrace(tw_system& tw, int row, int col, std::span<const cell> cells) {
    tw_far_write(tw, offset_of(row, col, cell_screen::columns), cells);
}

void tw_far_read(tw_system& tw, int offset, std::span<cell> cells) {
    tw_move_memory(cells, video_memory_from(tw, offset), screen_size);
}

void tw_far_write(tw_system& tw, int offset, std::span<const cell> cells) {
    tw_move_memory(video_memory_from(tw, offset), cells, screen_size);
}

void tw_move_memory(std::span<cell> destination, std::span<const cell> source, int n) {
    // A destination of 10 cells, a source of 80 and an `n` of 100 give 10; a negative `n` gives 0.
    const std::size_t count = std::min({destination.size(), source.size(), as_size(std::max(n, 0))});
    if (count > 0) {
        // Scrolling and opening a gap copy within one buffer, so the runs overlap and `memcpy`
        // would not do.
        std::memmove(destination.data(), source.data(), count * sizeof(cell));
    }
}

void tw_bios_set_cursor(tw_system& tw, int row, int col) {
    // The cursor is stored with the cells, so it too shows only with the next `tw_present_screen`.
    tw.video_memory.cursor_row = row;
    tw.video_memory.cursor_column = col;
}

void tw_bios_scroll_up(tw_system& tw, cell_rect area, int lines, int attribute) {
    tw.video_memory.scroll_up(area, bounded(lines), static_cast<std::uint8_t>(attribute));
}

void tw_bios_scroll_down(tw_system& tw, cell_rect area, int lines, int attribute) {
    tw.video_memory.scroll_down(area, bounded(lines), static_cast<std::uint8_t>(attribute));
}

void tw_terminal_error(tw_system& /*tw*/, std::string_view message) {
    throw fatal_error("\nTERMINAL ERROR: " + std::string(message) + "\n");
}

}  // namespace drills
