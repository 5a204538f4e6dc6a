// Measures texts by typesetting them.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "display/graphics/renderer.h"
#include "framework/graphics/geometry.h"
#include "platform/code_page.h"
#include "platform/font.h"
#include "tests/support/scripted_console.h"
#include "tests/topics/judges/evaluator.h"
#include "tests/topics/judges/fit.h"

namespace drills {
namespace {

using pixel = std::pair<int, int>;

/// What typesetting a text does to the screen, measured from the top left corner of its first cell.
struct imprint {
    // Pixels that end up white, except the tip of a radical sign.
    std::set<pixel> ink;
    // The other pixels that were changed. They show nothing, but wipe out what was there before.
    std::set<pixel> paper;
    // Counts the tip of a radical sign too, although `ink` leaves it out.
    window_rect ink_bounds;
    window_rect bounds;
};

/// An imprint at a place on the screen.
struct placed_text {
    // Refers into the checker's map of imprints, whose entries keep their place when others are
    // added.
    const imprint& shape;
    int x;
    int y;
    std::string text;

    window_rect place(const window_rect& rect) const {
        return {rect.left + x, rect.top + y, rect.right + x, rect.bottom + y};
    }
};

void take_in(window_rect& bounds, int x, int y) {
    // An all-zero rectangle means that nothing has been measured yet. The first pixel replaces it,
    // as otherwise the bounds would stretch from there to the corner.
    bounds = bounds == window_rect{} ? window_rect{x, y, x, y}
                                     : window_rect{std::min(bounds.left, x), std::min(bounds.top, y),
                                                   std::max(bounds.right, x), std::max(bounds.bottom, y)};
}

bool lies_within(const window_rect& inner, const window_rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const window_rect& a, const window_rect& b) {
    // Edges are inclusive: a right edge of 7 meets a left edge of 7 but not one of 8.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool damages(const placed_text& later, const placed_text& earlier) {
    // The rectangles are compared first, to spare most pairs the search through the pixels.
    return overlap(later.place(later.shape.bounds), earlier.place(earlier.shape.ink_bounds)) &&
           std::ranges::any_of(earlier.shape.ink, [&](const pixel& inked) {
               // Goes from the earlier text's own coordinates to the screen and on to the later
               // text's. Ink at 5 in a text placed at 16 is at 21 on the screen, which is 13 in a
               // text placed at 8.
               const pixel there{inked.first + earlier.x - later.x, inked.second + earlier.y - later.y};
               return later.shape.paper.contains(there) || later.shape.ink.contains(there);
           });
}

/// Texts that differ only in their digits, letters and signs take the same room, so one stands for them all.
std::string shape_of(std::string text) {
    // Tells an opening radical mark from a closing one, as just the opening one has an index after
    // it. "√2-5x√" becomes "√2+8y√", with the index 2 kept.
    bool in_radical = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        if (text[i] == radical_mark && (in_radical = !in_radical)) {
            ++i;  // the index decides whether it is drawn
        } else if (std::isalnum(character) != 0 && (i == 0 || text[i - 1] != radical_fraction_mark)) {
            text[i] = std::isdigit(character) != 0 ? '8' : 'y';
        } else if (character == '-') {
            text[i] = '+';
        }
    }
    return text;
}

/// Each mark is closed within the part of the text where it was opened, and is one that this line typesets.
bool is_complete(std::string_view text, std::string_view marks, std::string_view typeset) {
    // The recursion ends when each kind of mark has been tried on this part.
    if (marks.empty()) {
        return true;
    }
    const char mark = marks.front();
    const std::vector<std::string> parts = split(text, {&mark, 1});
    // A fraction takes three marks and the others take two. So n complete fractions cut the text
    // into 3n + 1 parts and n complete pairs into 2n + 1, and in both cases the remainder is 1.
    const std::size_t marks_in_one = mark == fraction_mark || mark == radical_fraction_mark ? 3 : 2;
    // A mark that this line does not typeset is accepted as long as it does not occur, which
    // leaves the text in one part.
    return (parts.size() == 1 || typeset.find(mark) != std::string_view::npos) && parts.size() % marks_in_one == 1 &&
           std::ranges::all_of(parts,
                               [&](const std::string& part) { return is_complete(part, marks.substr(1), typeset); });
}

bool is_complete(const std::string& text, line_kind line_type, renderer_variant renderer) {
    const bool radicals = renderer == renderer_variant::radical;
    if (line_type == line_kind::fraction && renderer == renderer_variant::superscript) {
        return false;
    }
    std::string typeset;
    if (line_type != line_kind::plain) {
        // Without radicals the superscript mark is listed twice. That changes nothing, because the
        // list is just searched.
        typeset = {superscript_mark, radicals ? radical_mark : superscript_mark};
    }
    if (line_type == line_kind::fraction) {
        typeset += {fraction_mark, radicals ? radical_fraction_mark : fraction_mark};
    }
    // The order is from the outermost mark to the innermost. In "x^$1$2$^" the fraction marks cut
    // first and leave "x^" with a single superscript mark, so a fraction in an exponent is
    // refused.
    return is_complete(text, std::string{radical_fraction_mark, fraction_mark, radical_mark, superscript_mark},
                       typeset);
}

// Typesets texts on a display of its own and reads the pixels back. The `check_` methods place
// each text with `put`, which measures a new shape once and then reuses it. Complaints gather in
// `found_`, and each public check hands them over and leaves the list empty for the next.
class graphics_fit_checker final : public fit_checker {
public:
    // The display is started from the console and the layout, so both members must stay declared
    // before it. A layout that holds no graphics screens makes `std::get` throw.
    graphics_fit_checker(const topic_layout& layout, int level)
        : box_right_(layout.box_right),
          layout_(std::get<graphics_layout>(layout.screens)),
          level_(level),
          display_(start_graphics(console_, layout_.form)) {}

    faults check_problem(const posed_problem& posed) override {
        const text_place& place = layout_.text_position[level_];
        const window_rect box = inside(problem_box_cells(box_right_, 0), layout_.form.window_extra_height);
        put(place.line_type, place.column, place.row, posed.problem_text, box, "its box");
        // Where the solution screen has a column of its own for the problem, the text must fit
        // there too, in a box of the same size.
        if (layout_.solution_text_column) {
            put(place.line_type, (*layout_.solution_text_column)[level_], place.row, posed.problem_text, box,
                "the solution screen's box");
        }
        check_choice_window(posed);
        // Each alternative is tried beside the problem, not just the right one.
        for (const std::string& choice : posed.answer_choices) {
            check_beside_problem(choice);
        }
        put(layout_.choice_position[level_].line_type, layout_.correct_answer_column, answer_row(0), posed.right(),
            inside(main_window_cells), "the main window");
        return std::exchange(found_, {});
    }

    faults check_solution(const line_list& solution) override {
        return check_pages(solution, inside(solution_window_cells), solution_page_lines);
    }

    faults check_help(const line_list& help) override {
        return check_pages(help, inside(help_window_cells(layout_.help_left)), help_screen_lines);
    }

private:
    static window_rect inside(const cell_bounds& cells, int extra_height = 0) {
        // Drops the frame, one cell on each side, and turns cells into inclusive pixels. Cells
        // from 0 to 10 leave columns 1 to 8, whose last pixel is the one before column 9.
        return {(cells.left + 1) * glyph_width, (cells.top + 1) * glyph_height, (cells.right - 1) * glyph_width - 1,
                (cells.bottom - 1) * glyph_height - 1 + extra_height};
    }

    void require(bool condition, const std::string& text, const std::string& complaint) {
        if (!condition) {
            found_.push_back("\"" + to_utf8(text) + "\" " + complaint);
        }
    }

    imprint measure(line_kind line_type, const std::string& text) {
        // Must be a colour that the writing itself does not use, since each pixel that still has
        // it counts as untouched.
        constexpr int untouched = pc_colour::red;
        // Leaves free rows above and below the text, as raised or stacked parts reach beyond its
        // own row.
        constexpr int row = 3;
        constexpr window_rect sheet{0, 0, pixel_screen::width - 1, (row + 4) * glyph_height};
        kernel_set_background(display_.kernel, untouched);
        kernel_erase_rect(display_.kernel, sheet);
        write_text_at(display_, line_type, sheet, 0, row, text, window_style::reading);

        imprint made;
        for (int y = 0; y <= sheet.bottom; ++y) {
            for (int x = 0; x <= sheet.right; ++x) {
                const int colour = display_.kernel.screen.at(x, y);
                // Content starts one cell inside the sheet, to the right and downward. Taking that
                // off makes the first cell of the text the origin, so parts above it have negative
                // heights.
                const pixel at{x - glyph_width, y - (row + 1) * glyph_height};
                // The tip of a radical sign is one pixel in the next row; the sign reads the same without it.
                const bool is_tip = line_type == line_kind::formula && at.second == glyph_height;
                if (colour != untouched) {
                    (colour == pc_colour::white && !is_tip ? made.ink : made.paper).insert(at);
                    take_in(made.bounds, at.first, at.second);
                }
                // The tip is not left out here, so it still has to stay within the selection band
                // and the strip beside the problem.
                if (colour == pc_colour::white) {
                    take_in(made.ink_bounds, at.first, at.second);
                }
            }
        }
        return made;
    }

    /// Sets a text at a cell of a window's content, and checks that it is complete and stays inside.
    placed_text put(line_kind line_type, int column, int row, const std::string& text, const window_rect& content,
                    const std::string& window_name) {
        const std::string shape = shape_of(text);
        auto known = imprints_.find({line_type, shape});
        // A shape keeps the marks of its text, so completeness is settled once for all texts of
        // that shape, and an incomplete one is reported for the first of them.
        if (known == imprints_.end()) {
            require(is_complete(text, line_type, layout_.form.renderer), text, "is not complete mark-up for its line");
            known = imprints_.emplace(std::pair(line_type, shape), measure(line_type, shape)).first;
        }
        placed_text placed{known->second, content.left + column * glyph_width, content.top + row * glyph_height, text};
        // An empty text has no bounds to compare, so it passes.
        require(text.empty() || lies_within(placed.place(placed.shape.bounds), content), text, "leaves " + window_name);
        return placed;
    }

    void check_none_damaged(const std::vector<placed_text>& texts) {
        for (std::size_t later = 0; later < texts.size(); ++later) {
            // Compares each text with those before it, so the list must be in drawing order. The
            // earlier text is the one that suffers and is named first in the complaint.
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                if (damages(texts[later], texts[earlier])) {
                    require(false, texts[earlier].text, "is overwritten by \"" + to_utf8(texts[later].text) + "\"");
                }
            }
        }
    }

    void check_choice_window(const posed_problem& posed) {
        const choice_place& place = layout_.choice_position[level_];
        const band_form& band = layout_.form.band;
        const window_rect content =
            inside(choice_window_cells(layout_.choice_window, 0), layout_.form.window_extra_height);
        // The selection band in the choice's own coordinates. The sides are set so wide that in
        // practice the height decides; `put` has already looked at the width.
        const window_rect covered{-content.right, -band.rows_above * glyph_height - band.pixels_above, content.right,
                                  glyph_height - 1 + band.pixels_below};
        std::vector<placed_text> choices;
        for (int row = place.first_row; const std::string& choice : posed.answer_choices) {
            choices.push_back(put(place.line_type, place.column, row, choice, content, "the choice window"));
            // Looks at the ink alone: background may reach past the band, but white pixels may
            // not.
            require(lies_within(choices.back().shape.ink_bounds, covered), choice, "sticks out of the selection band");
            row += place.spacing;
        }
        check_none_damaged(choices);
    }

    /// A chosen answer must be clear of the next choice window, and must vanish whole at the retry.
    void check_beside_problem(const std::string& choice) {
        const placed_text chosen = put(layout_.choice_position[level_].line_type, box_right_, answer_row(0), choice,
                                       inside(main_window_cells), "the main window");
        // Whichever comes first ends the strip: the edge of what the retry clears, or the last
        // pixel before the choice window.
        const int right = std::min(layout_.retry_strip.right * glyph_width,
                                   choice_window_cells(layout_.choice_window, 0).left * glyph_width - 1);
        const window_rect strip{box_right_ * glyph_width,
                                chosen.y - layout_.retry_strip.rows_above_answer * glyph_height, right,
                                chosen.y + 2 * glyph_height};
        require(lies_within(chosen.place(chosen.shape.ink_bounds), strip), choice,
                "leaves the strip beside the problem");
    }

    faults check_pages(const line_list& lines, const window_rect& content, int lines_per_page) {
        std::map<int, std::vector<placed_text>> pages;
        for (int line_before = -1; const text_line_record& record : lines) {
            require(record.line > std::exchange(line_before, record.line), record.text, "shares its line");
            pages[record.line / lines_per_page].push_back(
                put(record.line_type, record.column, record.line % lines_per_page, record.text, content, "its window"));
        }
        for (const auto& page : pages) {
            check_none_damaged(page.second);
        }
        return std::exchange(found_, {});
    }

    int box_right_;
    // Refers into the caller's layout, which must outlive the checker.
    const graphics_layout& layout_;
    int level_;
    scripted_console console_;
    graphics_display display_;
    // Placed texts refer to these entries, so none may be erased while a check is running.
    std::map<std::pair<line_kind, std::string>, imprint> imprints_;
    faults found_;
};

}  // namespace

std::unique_ptr<fit_checker> make_graphics_fit_checker(const topic_layout& layout, int level) {
    return std::make_unique<graphics_fit_checker>(layout, level);
}

}  // namespace drills
