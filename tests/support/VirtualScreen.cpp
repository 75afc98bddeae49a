/*
 * Starts a private X server, points the process environment at it, and then acts on windows there
 * by their titles. Actions run through xdotool as a child process, while a close request goes
 * straight through Xlib. The desktop's variables are removed first and DISPLAY is set only once
 * the server has reported its number, so programs started after construction inherit the new
 * display.
 */
#include "support/VirtualScreen.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Vasker::Engine
{
void LeaveTheDesktop()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Otherwise libdbus tries to launch a bus for the new display, and leaks in doing so.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualScreen::VirtualScreen()
{
    LeaveTheDesktop();
    // The server names its display once it is ready.
    const std::optional<std::string> display = _server.ReadLine();
    if (!display)
        throw std::runtime_error{"Xvfb did not start"};
    setenv("DISPLAY", (":" + *display).c_str(), 1);
}

bool VirtualScreen::Do(const std::string& title, const std::string& actions)
{
    std::vector<std::string> command{"xdotool", "search", "--sync", "--name", title};
    // Splits on whitespace alone, so no argument can hold a space: "key --window %1 Return"
    // becomes four words.
    std::istringstream words{actions};
    for (std::string word; words >> word;)
        command.push_back(word);
    return ChildProcess{command}.Succeeds();
}

bool VirtualScreen::Close(const std::string& title)
{
    const std::optional<std::string> window = ChildProcess{{"xdotool", "search", "--name", title}}.ReadLine();
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    if (!window || !display)
        return false;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(*window);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    // Format 32 makes Xlib read the data as longs, so the atom goes into l[0].
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool isSent = XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event) != 0;
    // Waits until the server has handled the event, before the connection closes on return.
    XSync(display.get(), False);
    return isSent;
}
}
