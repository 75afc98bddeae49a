#pragma once

namespace Vasker::Engine
{
class IClock;
class IDisplay;

/// Everything outside the game: a real one under sdl/, and one with a stepped clock under simulated/.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual IClock& Clock() = 0;
    virtual IDisplay& Display() = 0;
};
}
