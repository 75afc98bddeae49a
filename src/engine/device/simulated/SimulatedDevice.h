#pragma once

#include "engine/device/desktop/DesktopDevice.h"
#include "engine/device/simulated/SimulatedClock.h"
#include "engine/device/simulated/SimulatedDisplay.h"
#include "engine/device/simulated/SimulatedInput.h"
#include "engine/device/simulated/SimulatedLinks.h"
#include "engine/device/simulated/SimulatedSpeaker.h"

namespace Vasker::Engine
{
/// The device of tests and of playtest: it never sleeps, and whoever holds it decides what happens.
class SimulatedDevice final : public DesktopDevice
{
public:
    /// Without a data folder it touches no file. Throws when another instance has the folder.
    explicit SimulatedDevice(Vector2Int screenSize = {540, 960}, const std::string& dataFolder = {})
        : DesktopDevice{dataFolder}, _display{screenSize}
    {
    }

    PlatformKind Platform() const override { return _platform; }
    SimulatedClock& Clock() override { return _clock; }
    SimulatedDisplay& Display() override { return _display; }
    SimulatedSpeaker& Speaker() override { return _speaker; }
    SimulatedInput& Input() override { return _input; }
    SimulatedLinks& Links() override { return _links; }
    char DecimalSeparator() const override { return _decimalSeparator; }
    void Poll() override {}
    bool HasFocus() const override { return _hasFocus; }
    bool IsQuitRequested() const override { return _isQuitRequested; }

    /// Losing the focus cancels the held pointers.
    void SetFocus(bool hasFocus)
    {
        _hasFocus = hasFocus;
        if (!hasFocus)
            _input.LosePointers();
    }

    void RequestQuit() { _isQuitRequested = true; }
    void SetPlatform(PlatformKind platform) { _platform = platform; }
    void SetDecimalSeparator(char separator) { _decimalSeparator = separator; }

private:
    SimulatedClock _clock;
    SimulatedDisplay _display;
    SimulatedSpeaker _speaker{_clock};
    SimulatedInput _input;
    SimulatedLinks _links;
    PlatformKind _platform = PlatformKind::Desktop;
    char _decimalSeparator = '.';
    bool _hasFocus = true;
    bool _isQuitRequested = false;
};
}
