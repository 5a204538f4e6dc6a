/*
 * Runs an Xvfb server as a child process and handles one window on it, partly through an Xlib
 * connection of its own and partly through xdotool. The constructor waits for the server to name
 * its display, connects to it and keeps the DISPLAY setting for programs to come. `focus_window`
 * then picks the window that the area, title, resizing, closing and direct key calls refer to, so
 * it has to come before them and again for each new program. The destructor closes the connection
 * before it ends the server.
 */
#include "tests/live/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace drills {

// Defined here so that the Xlib headers, with their many macros, stay out of the tests that
// include the header.
struct virtual_desktop::connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> owned{nullptr, XCloseDisplay};
    Window window = None;

    Display* display() const { return owned.get(); }

    XWindowAttributes attributes_of(Window some_window) const {
        // Zeroed, so a window that vanishes before the call counts as unmapped rather than
        // yielding garbage.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display(), some_window, &attributes);
        return attributes;
    }

    bool find_window() {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count);
        window = None;
        for (unsigned i = 0; i < count; ++i) {
            // The children come in stacking order from the bottom up, so the last viewable one,
            // which is kept, is the topmost.
            window = attributes_of(children[i]).map_state == IsViewable ? children[i] : window;
        }
        XFree(children);
        return window != None;
    }

    void send(XEvent event) const {
        XSendEvent(display(), window, False, NoEventMask, &event);
        // Xlib buffers requests, and without the flush the event could stay behind in this
        // process.
        XFlush(display());
    }
};

// With -displayfd the server chooses a free display number and prints it to descriptor 1, which is
// its captured output. "99" and a newline become "DISPLAY=:99"; the newline shows that the number
// is complete.
virtual_desktop::virtual_desktop(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}),
      x_(std::make_unique<connection>()) {
    if (eventually([this] { return server_.output().ends_with('\n'); })) {
        const std::string name = ":" + std::to_string(std::stoi(server_.output()));
        setting_ = "DISPLAY=" + name;
        x_->owned.reset(XOpenDisplay(name.c_str()));
    }
    if (!x_->owned) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    // Xlib's default handler would end the whole test process. With this one, failed calls just
    // report failure to their callers.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows come and go while they are looked at
}

virtual_desktop::~virtual_desktop() {
    // A server stopped by `freeze` could neither answer while the connection closes nor act on
    // SIGTERM, so it has to be woken first.
    server_.send_signal(SIGCONT);
    x_.reset();
    server_.send_signal(SIGTERM);
    server_.exit_status();
}

void virtual_desktop::freeze() const {
    server_.send_signal(SIGSTOP);
}

void virtual_desktop::focus_window() {
    if (!eventually([this] { return x_->find_window(); })) {
        throw std::runtime_error("no window appeared");
    }
    XSetInputFocus(x_->display(), x_->window, RevertToPointerRoot, CurrentTime);
    // Waits until the server has dealt with the focus change, so that keys sent next through
    // xdotool reach the window.
    XSync(x_->display(), False);
}

desktop_area virtual_desktop::window_area() const {
    const XWindowAttributes window = x_->attributes_of(x_->window);
    return {window.x, window.y, window.width, window.height};
}

std::string virtual_desktop::window_title() const {
    const std::string line = output_of({"xdotool", "getwindowname", std::to_string(x_->window)}, {setting_});
    return line.substr(0, line.find('\n'));
}

std::vector<std::uint32_t> virtual_desktop::colours_in(const desktop_area& area) const {
    // Reads from the root window, so `area` is in desktop coordinates. An area that reaches beyond
    // the desktop gives null.
    XImage* image =
        XGetImage(x_->display(), DefaultRootWindow(x_->display()), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("that area is not on the desktop");
    }
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            colours.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return colours;
}

void virtual_desktop::press(const std::vector<std::string>& keys) const {
    std::vector<std::string> command{"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    output_of(command, {setting_});
}

void virtual_desktop::hold(const std::string& key) const {
    output_of({"xdotool", "keydown", key}, {setting_});
}

void virtual_desktop::release(const std::string& key) const {
    output_of({"xdotool", "keyup", key}, {setting_});
}

void virtual_desktop::send_key(const std::string& key) const {
    // Events carry key codes, which depend on the server's keyboard map, so the name goes through
    // its keysym first.
    const KeyCode code = XKeysymToKeycode(x_->display(), XStringToKeysym(key.c_str()));
    for (const int type : {KeyPress, KeyRelease}) {
        x_->send({.xkey = {.type = type, .window = x_->window, .keycode = code, .same_screen = True}});
    }
}

void virtual_desktop::resize_window(int width, int height) const {
    XMoveResizeWindow(x_->display(), x_->window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(x_->display(), False);
}

// Sends the request that a window manager would send. The window is not destroyed from here, so
// the program can still save and exit in its own way.
void virtual_desktop::close_window() const {
    XClientMessageEvent request{.type = ClientMessage,
                                .window = x_->window,
                                .message_type = XInternAtom(x_->display(), "WM_PROTOCOLS", False),
                                .format = 32};
    request.data.l[0] = static_cast<long>(XInternAtom(x_->display(), "WM_DELETE_WINDOW", False));
    x_->send({.xclient = request});
}

}  // namespace drills
