/*
 * Counts down to the next local midnight by server time. The first successful UntilTomorrow stores
 * the span in `_timers`, and from then on Tick lowers it while both queries read it.
 */
#include "core/network/ServerTimeCountdown.h"

#include "core/extensions/TimeUtils.h"
#include "engine/async/Timers.h"

namespace Vasker::Core
{
namespace
{
constexpr Seconds TickInterval = 1s;
}

void ServerTimeCountdown::Initialize()
{
    Tick();
    _ticks = Every(TickInterval, [this] { Tick(); });
}

Task<Seconds> ServerTimeCountdown::UntilTomorrow(CancellationToken)
{
    const std::optional<Seconds> left = TryGetUntilTomorrow();
    if (left)
        _timers[UntilTomorrowTimerID] = *left;
    co_return left.value_or(Seconds::max());
}

std::optional<Seconds> ServerTimeCountdown::TryGetUntilTomorrow() const
{
    // A started countdown wins even if synchronisation is lost later. Started with 10 s left, it
    // gives -2 s after twelve ticks and doesn't roll over to the next midnight.
    if (const auto started = _timers.find(UntilTomorrowTimerID); started != _timers.end())
        return started->second;
    if (!_serverTimeProvider.IsSynced().Value())
        return std::nullopt;
    const Instant now = _serverTimeProvider.ServerTime();
    return NextLocalMidnight(now, _clock) - now;
}

void ServerTimeCountdown::Tick()
{
    for (auto& [id, left] : _timers)
        left -= TickInterval;
}
}
