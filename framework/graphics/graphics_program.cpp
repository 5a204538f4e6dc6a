/*
 * Builds the topic, opens a pixel window named after it and plays the session there, all inside
 * the callback given to `run_program`.
 */
#include "framework/graphics/graphics_program.h"

#include <iostream>

#include "framework/graphics/graphics_edition.h"
#include "framework/program.h"
#include "platform/window.h"

namespace drills {

int run_graphics_program(topic (*make_topic)(), int argc, char** argv) {
    return run_program({argv, argv + argc}, std::cerr, [make_topic](const command_line& start) {
        const topic subject = make_topic();
        const std::unique_ptr<pixel_console> window = open_pixel_window(topic_name(subject.layout));
        if (!window) {
            throw fatal_error("This program needs a display (X11 or Wayland), and found none.\n");
        }
        // Declared last and so destroyed first, because it refers to both the window and the
        // topic.
        graphics_edition screens(*window, subject);
        play_session(subject, screens, start);
    });
}

}  // namespace drills
