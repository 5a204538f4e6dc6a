#pragma once

#include "display/text/system.h"

namespace drills {

// An effect brings a window's rectangle from the shadow screen to the screen in steps, each of which the console
// shows. The shadow screen already holds the window that opens, or what lies behind the one that closes. While screen
// writes are suspended no effect plays.

/// The effect that the window's flags name; without one, a plain refresh.
void tw_play_open_effect(tw_system& tw, int w);
void tw_play_close_effect(tw_system& tw, int w);

/// The window grows from its centre, and shrinks back into it.
void tw_open_effect_centre(tw_system& tw, int w);
void tw_close_effect_centre(tw_system& tw, int w);

/// Outlines grow from the top left corner, and shrink back into it.
void tw_open_effect_corner(tw_system& tw, int w);
void tw_close_effect_corner(tw_system& tw, int w);

/// The window unrolls from its top edge, and rolls up into it.
void tw_open_effect_roll(tw_system& tw, int w);
void tw_close_effect_roll(tw_system& tw, int w);

/// Sleeps for `n` counts of 10 microseconds, if that is more than one.
void tw_effect_delay(tw_system& tw, int n);

}  // namespace drills
