#pragma once

#include <chrono>
#include <stdexcept>

#include "platform/cell_screen.h"
#include "platform/pixel_screen.h"

namespace drills {

/// No key will come any more: the window was closed, the terminal went away, or a signal asked the program to stop.
struct input_ended : std::exception {
    const char* what() const noexcept override { return "the input has ended"; }
};

/// Ends the program with status 1. The text is printed as it stands, once the display has been given back.
struct fatal_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* insufficient_memory_text = "\nInsufficient Memory\n";

/// Where the student sits: a keyboard, a bell and a display. The destructor gives the display back.
class console {
public:
    console() = default;
    console(const console&) = delete;
    console& operator=(const console&) = delete;
    virtual ~console() = default;

    /// Sleeps until a key is pressed and returns its code (keys.h), or throws `input_ended` or `fatal_error`.
    virtual int read_key() = 0;
    /// Whether `read_key` would come back at once.
    virtual bool key_waiting() = 0;
    /// Sleeps. Keys pressed meanwhile are kept.
    virtual void pause(std::chrono::microseconds time) = 0;
    virtual void ring_bell() = 0;
    virtual bool has_colour() const = 0;
};

class pixel_console : public virtual console {
public:
    virtual void show(const pixel_screen& screen) = 0;
};

/// What a text display adapter tells of itself.
struct adapter_report {
    /// Bits 4 and 5 give the mode it starts in: 0x30 monochrome, 0x10 or 0x20 colour, 0 see `adapter_byte`.
    int equipment_word = 0;
    int adapter_byte = 0;
};

class text_console : public virtual console {
public:
    virtual void show(const cell_screen& screen) = 0;
    virtual adapter_report adapter() const { return {.equipment_word = has_colour() ? 0x20 : 0x30}; }
};

}  // namespace drills
