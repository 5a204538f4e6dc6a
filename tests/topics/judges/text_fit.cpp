// Measures texts by counting their characters.

#include "framework/text/geometry.h"
#include "platform/code_page.h"
#include "tests/topics/judges/fit.h"

namespace drills {
namespace {

/// Both are counted from 0, and belong to the range.
struct column_range {
    int first;
    int last;
};

// Counts bytes, so the text must still be in the code page, with one byte to a character; it is
// turned into UTF-8 only for messages. Five characters from column 10 end in column 14.
int last_column(int column, const std::string& text) {
    return column + static_cast<int>(text.size()) - 1;
}

/// A window's columns are counted from inside its frame.
column_range inside_window(const cell_rect& area) {
    // Two columns go to the frame: a window from 1 to 80 has 78 columns inside, numbered 0 to 77.
    return {0, area.right - area.left - 2};
}

/// A box is drawn in its window's columns.
column_range inside_box(const cell_rect& box) {
    return {box.left + 1, box.right - 1};
}

// Collects faults in `found_` while placing texts, and each check hands them over and leaves the
// list empty for the next. It keeps a reference into the layout, which must therefore outlive it,
// and the layout must hold a `text_layout`, or std::get throws.
class text_fit_checker final : public fit_checker {
public:
    text_fit_checker(const topic_layout& layout, int level)
        : box_right_(layout.box_right), layout_(std::get<text_layout>(layout.screens)), level_(level) {}

    faults check_problem(const posed_problem& posed) override {
        put(layout_.text_position[level_], posed.problem_text, inside_box(problem_box_area(box_right_, 0)), "its box");
        put(layout_.solution.text_column[level_], posed.problem_text,
            inside_box(solution_box_area(layout_.solution.box_right)), "the solution screen's box");
        // Ends at the retry column or just before the correct answer, whichever comes first, so
        // that a choice cannot run into either.
        const column_range strip{answer_column(box_right_), std::min(layout_.retry_right, correct_answer_column - 1)};
        for (const std::string& choice : posed.answer_choices) {
            put(layout_.choice_position[level_], choice, inside_window(choice_window_area(0)), "the choice window");
            // Each choice is measured twice, as it appears both in the choice window and beside
            // the problem.
            put(strip.first, choice, strip, "the strip beside the problem");
        }
        put(correct_answer_column, posed.right(), inside_window(main_window_area), "the main window");
        return std::exchange(found_, {});
    }

    faults check_solution(const line_list& solution) override { return check_lines(solution, solution_window_area); }

    faults check_help(const line_list& help) override { return check_lines(help, layout_.help.help_window); }

private:
    void put(int column, const std::string& text, column_range room, const std::string& room_name) {
        if (column < room.first || last_column(column, text) > room.last) {
            found_.push_back("\"" + to_utf8(text) + "\" leaves " + room_name);
        }
    }

    faults check_lines(const line_list& lines, const cell_rect& window) {
        for (auto later = lines.begin(); later != lines.end(); ++later) {
            put(later->column, later->text, inside_window(window), "its window");
            for (auto earlier = lines.begin(); earlier != later; ++earlier) {
                // Two texts overlap if each starts no later than the other ends: columns 5 to 9
                // and 9 to 12 collide, 5 to 9 and 10 to 12 do not. Each pair is compared once.
                if (earlier->line == later->line && earlier->column <= last_column(later->column, later->text) &&
                    later->column <= last_column(earlier->column, earlier->text)) {
                    found_.push_back(to_utf8("\"" + later->text + "\" is written over \"" + earlier->text + "\""));
                }
            }
        }
        return std::exchange(found_, {});
    }

    int box_right_;
    const text_layout& layout_;
    int level_;
    faults found_;
};

}  // namespace

std::unique_ptr<fit_checker> make_text_fit_checker(const topic_layout& layout, int level) {
    return std::make_unique<text_fit_checker>(layout, level);
}

}  // namespace drills
