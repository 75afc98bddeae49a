#pragma once

#include "core/time/IServerTimeProvider.h"

namespace Vasker::Core
{
/// A server time that a test moves away from the device's, and switches off and on.
class SwitchedServerTime final : public IServerTimeProvider
{
public:
    explicit SwitchedServerTime(const IClock& clock) : _clock{clock} {}

    Instant ServerTime() const override { return _clock.Now() + Ahead; }
    ReadOnlyReactiveProperty<bool> IsSynced() const override { return Synced; }
    Task<Instant> GetServerTime(CancellationToken) override { co_return ServerTime(); }
    Task<> ForceSync(CancellationToken) override { co_return; }

    std::chrono::seconds Ahead{};
    ReactiveProperty<bool> Synced{true};

private:
    const IClock& _clock;
};
}
