#include "framework/text/text_program.h"

#include <iostream>

#include "framework/program.h"
#include "framework/text/text_edition.h"
#include "platform/cell_display.h"
#include "platform/terminal.h"
#include "platform/window.h"

namespace drills {
namespace {

/// A window comes first: the suite then looks the same throughout, and no terminal keeps F1 or F10 for itself.
std::unique_ptr<text_console> open_text_console(const std::string& title) {
    if (std::unique_ptr<pixel_console> window = open_pixel_window(title)) {
        return std::make_unique<cell_display>(std::move(window));
    }
    if (std::unique_ptr<text_console> terminal = open_terminal()) {
        return terminal;
    }
    throw fatal_error("This program needs a display (X11 or Wayland) or a terminal, and found neither.\n");
}

}  // namespace

int run_text_program(topic (*make_topic)(), int argc, char** argv) {
    return run_program({argv, argv + argc}, std::cerr, [make_topic](const command_line& start) {
        const topic subject = make_topic();
        const std::unique_ptr<text_console> console = open_text_console(topic_name(subject.layout));
        text_edition screens(*console, subject);
        play_session(subject, screens, start);
    });
}

}  // namespace drills
