#pragma once

#include "framework/session.h"

namespace drills {

/// Both open the message window and leave it open.
void show_praise(session& current, int first_right);
void show_retry_outcome(session& current, int total_right);

/// Tells a student who corrected most problems that the points are still too few, and waits for Enter.
void show_frankly_message(session& current);

/// Asks for a second Esc and throws `quit_confirmed` on it. Any other key returns, with the question left standing.
void confirm_quit(session& current);

/// Every other key sounds the bell.
void wait_for_key(edition& screens, int key);

}  // namespace drills
