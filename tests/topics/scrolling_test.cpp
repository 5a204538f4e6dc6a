// Formulas reach above and below their lines, so moving a text by a line could tear them at the window's edge.

#include <gtest/gtest.h>

#include "display/graphics/pager.h"
#include "display/graphics/renderer.h"
#include "framework/graphics/geometry.h"
#include "platform/keys.h"
#include "tests/support/scripted_console.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

// A window opened on a display of its own. The members are built in the order of declaration,
// which must stay as it is: the display needs the console, and the window needs the display. The
// clip cuts off ink outside the window's content.
struct reading_window {
    reading_window(const graphics_form& form, const cell_bounds& cells)
        : display(start_graphics(console, form)), rect(open_window(display, cells, "", window_style::reading)) {
        kernel_set_clip(display.kernel, content_of(display, rect));
    }

    scripted_console console;
    graphics_display display;
    window_rect rect;
};

/// The lines in view, drawn afresh.
pixel_screen fresh_view(const graphics_form& form, const cell_bounds& cells, const line_list& lines,
                        const line_view& view) {
    reading_window window(form, cells);
    for (const text_line_record& record : lines) {
        if (record.line >= view.first_line && record.line <= view.last_line) {
            write_text_at(window.display, record.line_type, window.rect, record.column, record.line - view.first_line,
                          record.text, window_style::reading);
        }
    }
    return window.display.kernel.screen;
}

/// Ink that `shown` has beyond `whole` is no fault: the next line may reach into the window.
int missing_ink(const pixel_screen& shown, const pixel_screen& whole) {
    int missing = 0;
    for (int y = 0; y < pixel_screen::height; ++y) {
        for (int x = 0; x < pixel_screen::width; ++x) {
            // Counts only pixels that are white in `whole`, so the texts compared must be drawn in
            // white.
            missing += whole.at(x, y) == pc_colour::white && shown.at(x, y) != pc_colour::white ? 1 : 0;
        }
    }
    return missing;
}

void expect_whole_at_every_step(const graphics_form& form, const cell_bounds& cells, const line_list& lines) {
    reading_window window(form, cells);
    line_view view = show_line_page(window.display, window.rect, 0, lines);
    const auto until_bell = [&](int key) {
        // The bell tells that the text can move no further. The count is taken before the first
        // key, and the last press, the one that rings, is checked as well.
        for (const int bells = window.console.bells; window.console.bells == bells;) {
            scroll_line_pages(window.display, window.rect, key, lines, view);
            EXPECT_EQ(missing_ink(window.display.kernel.screen, fresh_view(form, cells, lines, view)), 0)
                << "from line " << view.first_line << " after key " << std::hex << key;
        }
    };
    // The order takes the text from end to end by lines and by pages, in both directions, so that
    // pages also start from places reached by single lines and the other way round.
    for (const int key : {key_down, key_up, key_page_down, key_up, key_down, key_page_up, key_down}) {
        until_bell(key);
    }
}

TEST(scrolling, leaves_every_formula_whole) {
    for (const catalogue_entry& entry : catalogue()) {
        const auto* layout = std::get_if<graphics_layout>(&entry.subject.layout.screens);
        // Topics without a graphics layout give a null pointer, and the loop passes them over.
        for (int level = first_level; layout != nullptr && level <= last_level; ++level) {
            SCOPED_TRACE(entry.program + ", level " + std::to_string(level));
            expect_whole_at_every_step(layout->form, help_window_cells(layout->help_left),
                                       entry.subject.help_pages[level]);
            // Seed 1 alone stands for each level, as every problem is redrawn at every step.
            for (const posed_problem& posed : problem_set_of(entry.subject, level, 1)) {
                if (layout->paged_solution) {
                    expect_whole_at_every_step(layout->form, solution_window_cells, posed.explain(posed));
                }
            }
        }
    }
}

}  // namespace
}  // namespace drills
