#pragma once

namespace Vasker::Engine
{
class IClock;
class IDisplay;
class IHttp;
class IInputSource;
class ISpeaker;

/// Everything outside the game: a real one under sdl/, and one with a stepped clock under simulated/.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual IClock& Clock() = 0;
    virtual IDisplay& Display() = 0;
    virtual ISpeaker& Speaker() = 0;
    virtual IInputSource& Input() = 0;
    virtual IHttp& Http() = 0;

    /// Takes in what has happened outside. The engine calls it before each frame.
    virtual void Poll() = 0;

    /// As of the last Poll. The game hears of both through Lifecycle.
    virtual bool HasFocus() const = 0;
    virtual bool IsQuitRequested() const = 0;

    /// Waits until what the game has stored is on the disk, or has failed to get there.
    virtual void Flush() = 0;
};
}
