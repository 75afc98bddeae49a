#pragma once

#include "engine/device/Device.h"
#include "engine/device/http/HttpClient.h"
#include "engine/device/simulated/SimulatedClock.h"
#include "engine/device/simulated/SimulatedDisplay.h"
#include "engine/device/simulated/SimulatedInput.h"
#include "engine/device/simulated/SimulatedSpeaker.h"

namespace Vasker::Engine
{
/// The device of tests and of playtest: it never sleeps, and whoever holds it decides what happens.
class SimulatedDevice final : public IDevice
{
public:
    explicit SimulatedDevice(Vector2Int screenSize = {540, 960}) : _display{screenSize} {}

    SimulatedClock& Clock() override { return _clock; }
    SimulatedDisplay& Display() override { return _display; }
    SimulatedSpeaker& Speaker() override { return _speaker; }
    SimulatedInput& Input() override { return _input; }
    IHttp& Http() override { return _http; }
    void Poll() override {}
    bool HasFocus() const override { return _hasFocus; }
    bool IsQuitRequested() const override { return _isQuitRequested; }
    void Flush() override {}

    /// Losing the focus cancels the held pointers.
    void SetFocus(bool hasFocus)
    {
        _hasFocus = hasFocus;
        if (!hasFocus)
            _input.LosePointers();
    }

    void RequestQuit() { _isQuitRequested = true; }

private:
    SimulatedClock _clock;
    SimulatedDisplay _display;
    SimulatedSpeaker _speaker{_clock};
    SimulatedInput _input;
    HttpClient _http;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
};
}
