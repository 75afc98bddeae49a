#pragma once

#include "engine/device/desktop/DesktopDevice.h"
#include "engine/device/sdl/SdlDisplay.h"
#include "engine/device/sdl/SdlInput.h"
#include "engine/device/sdl/SdlLinks.h"
#include "engine/device/sdl/SdlSpeaker.h"
#include "engine/device/sdl/SystemClock.h"

struct SDL_WindowEvent;

namespace Vasker::Engine
{
struct SdlDeviceOptions
{
    /// Of the window. With the organisation, it also names the usual data folder.
    std::string Title;
    std::string Organisation;
    Vector2Int WindowSize{540, 960};
    /// Empty for the usual one, in the player's home.
    std::string DataFolder;
};

/// The real device: a window on the player's desktop. Closing it, SIGTERM and SIGINT ask the game to quit.
class SdlDevice final : public DesktopDevice
{
public:
    /// Throws, with one line for the player, when there is no display or the game is already running. The window opens
    /// meanwhile, and the first Poll after it could not throws why.
    explicit SdlDevice(const SdlDeviceOptions& options);

    PlatformKind Platform() const override { return PlatformKind::Desktop; }
    IClock& Clock() override { return _clock; }
    IDisplay& Display() override { return _display; }
    ISpeaker& Speaker() override { return _speaker; }
    IInputSource& Input() override { return _input; }
    ILinks& Links() override { return _links; }
    char DecimalSeparator() const override;
    void Poll() override;
    bool HasFocus() const override { return _hasFocus; }
    bool IsQuitRequested() const override { return _isQuitRequested; }

private:
    void Handle(const SDL_WindowEvent& event);

    SystemClock _clock;
    SdlDisplay _display;
    SdlInput _input{_display.Geometry()};
    SdlLinks _links;
    /// Last, since it calls SDL from a thread of its own while it starts.
    SdlSpeaker _speaker;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
};
}
