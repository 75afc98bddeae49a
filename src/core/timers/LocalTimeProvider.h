#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"

namespace Vasker::Core
{
class ILocalTimeProvider
{
public:
    virtual ~ILocalTimeProvider() = default;

    /// Now, by the device's clock.
    virtual Instant LocalTime() const = 0;
};

class LocalTimeProvider final : public ILocalTimeProvider
{
public:
    explicit LocalTimeProvider(const IClock& clock) : _clock{clock} {}

    Instant LocalTime() const override { return _clock.Now(); }

private:
    const IClock& _clock;
};
}
