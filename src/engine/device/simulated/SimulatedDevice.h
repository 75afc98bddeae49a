#pragma once

#include "engine/device/Device.h"
#include "engine/device/simulated/SimulatedClock.h"
#include "engine/device/simulated/SimulatedDisplay.h"

namespace Vasker::Engine
{
/// The device of tests and of playtest: it never sleeps, and whoever holds it decides what happens.
class SimulatedDevice final : public IDevice
{
public:
    explicit SimulatedDevice(Vector2Int screenSize = {540, 960}) : _display{screenSize} {}

    SimulatedClock& Clock() override { return _clock; }
    SimulatedDisplay& Display() override { return _display; }

private:
    SimulatedClock _clock;
    SimulatedDisplay _display;
};
}
