/*
 * Runs the text console on a terminal through curses. `open_terminal` checks the standard streams,
 * builds the console and throws if the terminal cannot serve. `show` keeps a copy of the screen,
 * which `repaint` draws cell by cell, again after a resize. Keys go from `get_wch` through
 * `handle` into `input_`, where `read_key` takes them. `key_waiting` must empty curses before
 * `watch_input` polls, because `ppoll` does not see bytes that curses has already read.
 */
#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/curses_keys.h"
#include "platform/environment.h"
#include "platform/key_queue.h"

namespace drills {
namespace {

/// How long an Esc waits for the rest of a key's sequence.
constexpr int escape_delay_ms = 40;

// Falls back to C.UTF-8 when the user's locale is missing or has another character set. Curses
// goes by the locale, so this has to run before `newterm`.
void use_utf8() {
    if (std::setlocale(LC_CTYPE, "") == nullptr || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

bool can_place_cursor() {
    return tigetstr("cup") != nullptr;
}

[[noreturn]] void refuse_terminal(const std::string& fault_of_its_type) {
    const char* type = std::getenv("TERM");
    const std::string term = type != nullptr ? '"' + std::string(type) + "\", which " + fault_of_its_type : "not set";
    throw fatal_error("This program found no display (X11 or Wayland), and cannot use this terminal:\nTERM is " + term +
                      ".\n");
}

/// The terminal's nearest colour. Its own first sixteen follow the user's theme, so its colour cube is preferred.
int terminal_colour(int colour) {
    // Each channel is cut to one of six steps: 0xAA / 0x33 is 3 and 0x55 / 0x33 is 1, so an RGB
    // value of 0xAA5500 gives 16 + 36 * 3 + 6 * 1 + 0 = 130.
    if (COLORS == 256) {
        const auto step = [rgb = rgb_of(colour)](int shift) { return static_cast<int>(rgb >> shift & 0xFF) / 0x33; };
        return 16 + 36 * step(16) + 6 * step(8) + step(0);
    }
    // PC colours hold blue in bit 0 and red in bit 2, terminals the other way round; green and
    // brightness stay put. So 1 becomes 4, and 14 becomes 11, or 3 where there are only eight
    // colours.
    const int red_and_blue_swapped = (colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2;
    return COLORS == 16 ? red_and_blue_swapped : red_and_blue_swapped % 8;
}

void put_cell(int row, int column, const cell& shown, bool in_colour) {
    const cell_look look = look_of(shown.attribute, in_colour);
    const bool has_bright_colours = in_colour && (COLORS == 16 || COLORS == 256);
    attr_t attributes = (look.underlined ? A_UNDERLINE : A_NORMAL) | (look.blinking ? A_BLINK : A_NORMAL);
    if (look.foreground >= pc_colour::dark_grey && !has_bright_colours) {
        attributes |= A_BOLD;
    }
    if (look.background != pc_colour::black && !in_colour) {
        attributes |= A_REVERSE;
    }
    const int pair = in_colour ? alloc_pair(terminal_colour(look.foreground), terminal_colour(look.background)) : 0;
    // Text in its own background colour must stay hidden, yet bold or a monochrome terminal would
    // reveal it, so a blank takes its place.
    const bool invisible = look.foreground == look.background;
    const std::array<wchar_t, 2> text{invisible ? L' ' : static_cast<wchar_t>(unicode_of(shown.character))};
    cchar_t styled{};
    setcchar(&styled, text.data(), attributes, static_cast<short>(pair), nullptr);
    mvadd_wch(row, column, &styled);
}

class terminal_console final : public text_console {
public:
    // Reads the end-of-input key before curses touches the terminal's modes. `newterm` returns
    // null for an unknown type, where `initscr` would end the program, so `open_terminal` can
    // still report it.
    terminal_console() {
        termios modes{};
        tcgetattr(STDIN_FILENO, &modes);
        end_of_input_key_ = modes.c_cc[VEOF];
        hold_back_resize_signal();
        use_utf8();
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ != nullptr) {
            take_over_terminal();
        }
    }

    // Runs as well when `open_terminal` throws, so the terminal has its old modes back before a
    // handler can print the message.
    ~terminal_console() override {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
        }
    }

    bool is_of_known_type() const { return screen_ != nullptr; }

    void show(const cell_screen& screen) override {
        shown_ = screen;
        repaint();
    }

    int read_key() override {
        while (!key_waiting()) {
            watch_input(nullptr);
        }
        return input_.take();
    }

    // Takes in all that curses can deliver at once, then looks with a zero limit for a hang-up or
    // a stop signal. `nodelay` makes `get_wch` return ERR instead of blocking when nothing is
    // left.
    bool key_waiting() override {
        wint_t read = 0;
        for (int kind = get_wch(&read); kind != ERR; kind = get_wch(&read)) {
            handle(read, kind == KEY_CODE_YES);
        }
        constexpr timespec no_time{};
        watch_input(&no_time);
        return input_.is_ready();
    }

    void pause(std::chrono::microseconds time) override { input_.pause(time); }
    void ring_bell() override { beep(); }
    bool has_colour() const override { return in_colour_; }

private:
    /// The signal gets through only inside `watch_input`, so it cannot slip in just before the wait and go unnoticed.
    void hold_back_resize_signal() {
        sigset_t resize;
        sigemptyset(&resize);
        sigaddset(&resize, SIGWINCH);
        pthread_sigmask(SIG_BLOCK, &resize, &mask_while_waiting_);
    }

    void take_over_terminal() {
        in_colour_ = colour_is_wanted() && has_colors() && start_color() == OK;
        cbreak();
        noecho();
        nonl();
        keypad(stdscr, true);
        nodelay(stdscr, true);
        set_escdelay(escape_delay_ms);
        define_common_key_sequences();
    }

    static bool is_large_enough() { return LINES >= cell_screen::rows && COLS >= cell_screen::columns; }

    void repaint() {
        erase();
        if (is_large_enough()) {
            for (int row = 0; row < cell_screen::rows; ++row) {
                for (int column = 0; column < cell_screen::columns; ++column) {
                    put_cell(row, column, shown_.at(row, column), in_colour_);
                }
            }
            move(shown_.cursor_row, shown_.cursor_column);
        } else {
            printw("Please enlarge the terminal to 80 x 25.\nIt is %d x %d now.", COLS, LINES);
        }
        curs_set(is_large_enough() && shown_.shows_cursor() ? 1 : 0);
        refresh();
    }

    // Characters and key names share one range of numbers, so `is_key_name` must go with the
    // value: 410 is KEY_RESIZE as a name but U+019A as a character.
    void handle(wint_t read, bool is_key_name) {
        if (is_key_name && read == KEY_RESIZE) {
            // The terminal may have moved its contents about, so the next refresh redraws
            // everything, not just the differences.
            clearok(curscr, true);
            repaint();
        } else if (!is_key_name && read == end_of_input_key_ && read != _POSIX_VDISABLE) {
            input_.end();
        } else if (is_large_enough()) {  // nobody should answer a problem unseen
            input_.add(key_code_of(read, is_key_name));
        }
    }

    /// Waits until there is something to read or the terminal is resized, and notes whether the input has ended.
    void watch_input(const timespec* limit) {
        std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {stop_signals_.notice(), POLLIN, 0}}};
        // Only an unlimited wait lets SIGWINCH in. The signal then breaks off `ppoll` with a
        // result below zero, and the loop in `read_key` goes on to fetch KEY_RESIZE.
        if (ppoll(sources.data(), sources.size(), limit, limit == nullptr ? &mask_while_waiting_ : nullptr) <= 0) {
            return;
        }
        int unread = 0;
        // A source that is ready with no unread bytes is at its end; a key that came after
        // `key_waiting` emptied curses leaves `unread` above zero.
        const bool hung_up = sources[0].revents != 0 && (ioctl(STDIN_FILENO, FIONREAD, &unread) != 0 || unread == 0);
        if (hung_up || sources[1].revents != 0) {
            input_.end();
        }
    }

    stop_signals stop_signals_;
    sigset_t mask_while_waiting_{};
    wint_t end_of_input_key_ = 0;
    SCREEN* screen_ = nullptr;
    bool in_colour_ = false;
    cell_screen shown_;
    key_queue input_;
};

}  // namespace

std::unique_ptr<text_console> open_terminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        return nullptr;
    }
    auto terminal = std::make_unique<terminal_console>();
    if (!terminal->is_of_known_type()) {
        // `newterm` also fails for want of memory, which must not be blamed on the terminal's
        // type.
        throw_if_out_of_memory();
        refuse_terminal("is not a known type of terminal");
    }
    if (!can_place_cursor()) {
        refuse_terminal("cannot place its cursor");
    }
    return terminal;
}

}  // namespace drills
