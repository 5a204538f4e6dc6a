/*
 * Turns characters placed by row and column into formulas written on one line. The lines are
 * spread over a grid of cells, then radicals and after them fractions are folded, each into its
 * first cell, while the cells they covered turn blank. What is left is collected row by row,
 * without trailing blanks or empty rows. Collecting empties the cells, so a grid can be read once.
 * A fraction bar that is too short, or an overbar without its radical, throws unreadable_formula.
 */
#include "tests/topics/judges/character_grid.h"

#include <map>
#include <utility>

#include "platform/cell_screen.h"
#include "tests/topics/judges/evaluator.h"

namespace drills {
namespace {

// Underscores in the row above a radicand serve as its bar.
constexpr char overbar = '_';
constexpr char fraction_bar = '\xC4';

/// A formula that has been read moves into its first cell, so that all else on its row keeps its column.
class grid {
public:
    explicit grid(const line_list& lines) {
        // Where two records overlap, the later one wins, cell by cell.
        for (const text_line_record& record : lines) {
            for (int column = record.column; const char character : record.text) {
                at(record.line, column++) = character;
            }
        }
    }

    /// Radicals come first, as they may stand in fractions.
    line_list read() {
        for_each_cell_with(radical_mark, &grid::read_radical);
        for_each_cell_with(fraction_bar, &grid::read_fraction);
        line_list lines;
        for (const auto& numbered : rows_) {
            const int row = numbered.first;
            std::string text = take(row, 0, cell_screen::columns);
            // Reading a radical blanks its bar, so an underscore that is still here stood above no
            // radicand.
            require(text.find(overbar) == std::string::npos, row, "an overbar belongs to no radical");
            // For a blank row the search gives npos, and npos + 1 is 0, so the whole text is
            // erased and the row is dropped.
            if (!text.erase(text.find_last_not_of(' ') + 1).empty()) {
                lines.push_back({.line = row, .text = text});
            }
        }
        return lines;
    }

private:
    static void require(bool condition, int row, const std::string& complaint) {
        if (!condition) {
            throw unreadable_formula("row " + std::to_string(row) + ": " + complaint);
        }
    }

    // A row comes into being, all blank, when it is first touched. That may happen while
    // for_each_cell_with walks the rows, which is sound because inserting into a std::map leaves
    // its iterators and references valid. A column beyond either edge throws std::out_of_range.
    std::string& at(int row, int column) {
        return rows_.try_emplace(row, cell_screen::columns, " ").first->second.at(static_cast<std::size_t>(column));
    }

    // Compares the whole cell, so a folded formula of several characters is not taken for a mark
    // that it contains.
    bool holds(int row, int column, char character) { return at(row, column) == std::string_view(&character, 1); }

    void for_each_cell_with(char character, void (grid::*read_from)(int row, int column)) {
        for (auto& [row, cells] : rows_) {
            // A row with an arrow head is a number line, whose characters must stay as they are.
            const bool is_number_line = std::ranges::count(cells, std::string_view(&arrow_head, 1)) > 0;
            for (int column = 0; column < cell_screen::columns && !is_number_line; ++column) {
                if (holds(row, column, character)) {
                    (this->*read_from)(row, column);
                }
            }
        }
    }

    /// Leaves blanks behind.
    std::string take(int row, int first, int end) {
        std::string text;
        for (int column = first; column < end; ++column) {
            text += std::exchange(at(row, column), " ");
        }
        return text;
    }

    /// Returns the column after the bar.
    int take_bar(int row, int first, char bar) {
        int end = first;
        while (holds(row, end, bar)) {
            at(row, end++) = " ";
        }
        return end;
    }

    void read_radical(int row, int column) {
        // The length of the bar decides how much belongs under the radical: with the mark in
        // column 4 and a bar over columns 5 and 6, the cells 5 and 6 move into cell 4.
        const int end = take_bar(row - 1, column + 1, overbar);
        at(row, column) = std::string{radical_mark, '2'} + take(row, column + 1, end) + radical_mark;
    }

    void read_fraction(int row, int first) {
        const int end = take_bar(row, first, fraction_bar);
        // The cells just outside the bar must be blank above and below. With a bar over columns 3
        // and 4, a numerator "123" from column 3 reaches column 5 and is refused instead of being
        // cut to "12".
        for (const int beside : {row - 1, row + 1}) {
            require(holds(beside, first - 1, ' ') && holds(beside, end, ' '), beside, "a fraction bar is too short");
        }
        at(row, first) =
            fraction_mark + take(row - 1, first, end) + fraction_mark + take(row + 1, first, end) + fraction_mark;
    }

    std::map<int, std::vector<std::string>> rows_;
};

}  // namespace

line_list read_grid(const line_list& lines) {
    return grid(lines).read();
}

std::string announced(const text_line_record& row) {
    return split(row.text, ":").back();
}

}  // namespace drills
