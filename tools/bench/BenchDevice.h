#pragma once

#include "engine/device/desktop/DesktopDevice.h"
#include "engine/device/sdl/SdlDisplay.h"
#include "engine/device/sdl/SdlSpeaker.h"
#include "engine/device/sdl/SystemClock.h"
#include "engine/device/simulated/SimulatedInput.h"
#include "engine/device/simulated/SimulatedLinks.h"

#include <functional>

namespace Vasker::Bench
{
using namespace Engine;

/// The real window, clock, speaker and data folder, with input that a program can give.
class BenchDevice final : public DesktopDevice
{
public:
    explicit BenchDevice(const std::string& dataFolder) : DesktopDevice{dataFolder} { _display.BeginOpening(); }

    PlatformKind Platform() const override { return PlatformKind::Desktop; }
    IClock& Clock() override { return _clock; }
    IDisplay& Display() override { return _display; }
    ISpeaker& Speaker() override { return _speaker; }
    SimulatedInput& Input() override { return _input; }
    ILinks& Links() override { return _links; }
    char DecimalSeparator() const override { return '.'; }

    void Poll() override
    {
        if (_display.IsOpen())
            _speaker.BeginOpening();
        OnFrameBegun();
    }
    bool HasFocus() const override { return true; }
    bool IsQuitRequested() const override { return false; }

    /// Comes when the clock has waited for a frame, before any of its work.
    std::function<void()> OnFrameBegun = [] {};

private:
    SystemClock _clock;
    SdlDisplay _display{"Nookwood", {540, 960}, false};
    SimulatedInput _input;
    SimulatedLinks _links;
    SdlSpeaker _speaker;
};
}
