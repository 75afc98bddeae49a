#pragma once

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/device/Clock.h"

namespace Vasker::Core
{
/// An Object, because TimerServiceExtensions remembers one that may go with its container.
class ILocalTimeProvider : public Object
{
public:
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
