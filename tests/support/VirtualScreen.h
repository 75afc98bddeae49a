#pragma once

#include "support/ChildProcess.h"

#include <string>

namespace Vasker::Engine
{
/// Hides the desktop of whoever runs the tests from this process and the programs that it starts. Sound goes nowhere.
void LeaveTheDesktop();

/// An X server of the test's own, 1024x768, without a window manager. This process and the programs that it starts
/// from then on open their windows there.
class VirtualScreen
{
public:
    VirtualScreen();

    /// Has xdotool find the window of that title, as "%1", and do something. False when xdotool fails.
    static bool Do(const std::string& title, const std::string& actions);

    /// Asks the window of that title to close, as a window manager does when the player closes it. False when there
    /// is no such window.
    static bool Close(const std::string& title);

private:
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}};
};
}
