/*
 * Works out when the next daily reset is due, on the player's clock. One implementation does the
 * calculation, and the other wraps an implementation and forwards to it, so callers depend on the
 * interface alone and can't tell whether a wrapper is in between.
 */
#pragma once

#include "data/Prelude.h"
#include "engine/device/Clock.h"

namespace Vasker::Data
{
class IResetTimeProvider
{
public:
    virtual ~IResetTimeProvider() = default;

    /// When the player's clock shows that hour on the day after `serverTime`.
    virtual Instant GetResetTime(Instant serverTime, int hoursAfterMidnight) const = 0;
};

class ResetTimeProvider final : public IResetTimeProvider
{
public:
    explicit ResetTimeProvider(const IClock& clock) : _clock{clock} {}

    Instant GetResetTime(Instant serverTime, int hoursAfterMidnight) const override;

private:
    // Held by reference, so the clock must outlive this provider.
    const IClock& _clock;
};

/// Passes the moment on unchanged.
class ResetTimeProviderDecorator final : public IResetTimeProvider
{
public:
    explicit ResetTimeProviderDecorator(const IResetTimeProvider& decorated)
        : _resetTimeProviderImplementation{decorated}
    {
    }

    Instant GetResetTime(Instant serverTime, int hoursAfterMidnight) const override
    {
        return _resetTimeProviderImplementation.GetResetTime(serverTime, hoursAfterMidnight);
    }

private:
    const IResetTimeProvider& _resetTimeProviderImplementation;
};
}
