/*
 * Reads the device's clock through an interface apart from ITimeProvider, so that
 * TimeDesynchronizeStatusProvider can compare the two.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"

namespace Vasker::Core
{
/// The device's time, whatever the game goes by.
class ISystemTimeProvider
{
public:
    virtual ~ISystemTimeProvider() = default;
    virtual Instant Now() const = 0;
};

class SystemTimeProvider final : public ISystemTimeProvider
{
public:
    explicit SystemTimeProvider(const IClock& clock) : _clock{clock} {}

    Instant Now() const override { return _clock.Now(); }

private:
    // Held by reference, so the clock must outlive this object.
    const IClock& _clock;
};
}
