#pragma once

#include "core/time/IServerTimeProvider.h"
#include "core/time/TimeProviders.h"

namespace Vasker::Core
{
/// Hands out the game's time as the server's, always synchronised, so that nothing waits for the network. The provider
/// that it covers goes on fetching unread.
class ServerTimeProviderDecorator final : public IServerTimeProvider
{
public:
    ServerTimeProviderDecorator(IServerTimeProvider& /*covered*/, const ITimeProvider& time) : _timeProvider{time} {}

    Instant ServerTime() const override { return _timeProvider.Now(); }
    ReadOnlyReactiveProperty<bool> IsSynced() const override { return _isSynced; }
    Task<Instant> GetServerTime(CancellationToken = {}) override { co_return ServerTime(); }
    Task<> ForceSync(CancellationToken = {}) override { co_return; }

private:
    const ITimeProvider& _timeProvider;
    ReactiveProperty<bool> _isSynced{true};
};
}
