#include "display/text/effects.h"

#include <array>
#include <chrono>

#include "display/text/composition.h"
#include "display/text/internal.h"
#include "display/text/video.h"

namespace drills {
namespace {

constexpr std::chrono::microseconds time_per_count{10};

bool is_line(cell_rect area) {
    return width_of(area) == 1 || height_of(area) == 1;
}

/// A cell is twice as high as wide, so a step is one row and two columns.
int steps_across(cell_rect area) {
    return std::min(width_of(area) / 2, height_of(area));
}

/// The more steps an effect has, the shorter it rests at each.
int delay_for_steps(const tw_system& tw, int steps) {
    return tw.tw_effect_delay_base - 200 * steps;
}

int delay_for_roll(const tw_system& tw, cell_rect area) {
    return tw.tw_effect_delay_base / 2 - height_of(area) * width_of(area);
}

void finish_step(tw_system& tw, int delay) {
    tw_present_screen(tw);
    tw_effect_delay(tw, delay);
}

/// Copies the ring, one row and two columns thick, that lies `depth` steps inside `area`, if there is one.
void copy_ring(tw_system& tw, cell_rect area, int depth) {
    const cell_rect ring = {area.top + depth, area.left + 2 * depth, area.bottom - depth, area.right - 2 * depth};
    if (is_empty(ring)) {
        return;
    }
    tw_erase_frame_outline(tw, ring);
    for (const int col : {ring.left + 1, ring.right - 1}) {
        tw_erase_frame_outline(tw, overlap({ring.top, col, ring.bottom, col}, area));
    }
}

void grow_from_centre(tw_system& tw, cell_rect area) {
    int steps = steps_across(area) / 2;
    const int delay = delay_for_steps(tw, steps);
    if (steps < 2) {
        // A small window takes its time too, though its first steps have nothing to show.
        steps = is_line(area) ? 0 : std::min(width_of(area), height_of(area));
    }
    for (int depth = steps; depth >= 1; --depth) {
        copy_ring(tw, area, depth);
        finish_step(tw, delay);
    }
    copy_ring(tw, area, 0);
    tw_present_screen(tw);
}

void shrink_to_centre(tw_system& tw, cell_rect area) {
    const int steps = steps_across(area) / 2;
    for (int depth = 0; depth < steps; ++depth) {
        copy_ring(tw, area, depth);
        finish_step(tw, delay_for_steps(tw, steps));
    }
    copy_ring(tw, area, steps);
    tw_present_screen(tw);
}

/// Draws outlines from the window's top left corner to one that travels from `corner`, a row and two columns a step.
void trail_outlines(tw_system& tw, const tw_window& window, cell_position corner, int direction) {
    const int steps = steps_across(window.outer());
    for (int i = 1; i < steps; ++i) {
        corner = {corner.row + direction, corner.col + 2 * direction};
        tw_draw_frame_outline(tw, {window.top, window.left, corner.row, corner.col}, window.border_attr);
        finish_step(tw, delay_for_steps(tw, steps));
    }
}

void roll_down(tw_system& tw, cell_rect area) {
    for (int i = 0; i < height_of(area); ++i) {
        tw_bios_scroll_down(tw, {area.top, area.left, area.top + i, area.right}, 1, tw.tw_default_clear_attr);
        const cell& entering = tw.tw_shadow_screen.at(area.bottom - i, area.left);
        tw_write_screen_cells(tw, area.top, area.left, {&entering, as_size(width_of(area))});
        finish_step(tw, delay_for_roll(tw, area));
    }
}

void roll_up(tw_system& tw, cell_rect area) {
    for (int row = area.bottom; row >= area.top; --row) {
        tw_bios_scroll_up(tw, {area.top, area.left, row, area.right}, 1, tw.tw_default_clear_attr);
        tw_refresh_rect(tw, {row, area.left, row, area.right});
        finish_step(tw, delay_for_roll(tw, area));
    }
}

/// Null if no effect is to be played.
const tw_window* find_animated(tw_system& tw, int w) {
    return tw.tw_suspend_screen_writes ? nullptr : find_open(tw, w);
}

void animate(tw_system& tw, int w, void (*effect)(tw_system&, cell_rect)) {
    if (const tw_window* window = find_animated(tw, w)) {
        effect(tw, window->outer());
    }
}

/// `effects` stand in the order of their flag values: none, centre, corner, roll.
void play_own_effect(tw_system& tw, int w, const std::array<void (*)(tw_system&, int), 4>& effects) {
    if (const tw_window* window = find_open(tw, w)) {
        effects[as_size((window->flags & tw_flag_effect) / tw_effect_centre)](tw, w);
    }
}

}  // namespace

void tw_play_open_effect(tw_system& tw, int w) {
    play_own_effect(tw, w, {tw_refresh_window_rect, tw_open_effect_centre, tw_open_effect_corner, tw_open_effect_roll});
}

void tw_play_close_effect(tw_system& tw, int w) {
    play_own_effect(
        tw, w, {tw_refresh_window_rect_upward, tw_close_effect_centre, tw_close_effect_corner, tw_close_effect_roll});
}

void tw_open_effect_centre(tw_system& tw, int w) {
    animate(tw, w, grow_from_centre);
}

void tw_close_effect_centre(tw_system& tw, int w) {
    animate(tw, w, shrink_to_centre);
}

void tw_open_effect_corner(tw_system& tw, int w) {
    if (const tw_window* window = find_animated(tw, w)) {
        trail_outlines(tw, *window, {window->top, window->left}, 1);
        tw_refresh_window_rect(tw, w);
        tw_present_screen(tw);
    }
}

void tw_close_effect_corner(tw_system& tw, int w) {
    if (const tw_window* window = find_animated(tw, w)) {
        trail_outlines(tw, *window, {window->bottom, window->right}, -1);
        tw_refresh_window_rect_upward(tw, w);
        tw_present_screen(tw);
    }
}

void tw_open_effect_roll(tw_system& tw, int w) {
    animate(tw, w, roll_down);
}

void tw_close_effect_roll(tw_system& tw, int w) {
    animate(tw, w, roll_up);
}

void tw_effect_delay(tw_system& tw, int n) {
    if (n > 1) {
        tw.console.pause(n * time_per_count);
    }
}

}  // namespace drills
