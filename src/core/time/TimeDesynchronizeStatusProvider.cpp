/*
 * Compares the game's time with the device's.
 */
#include "core/time/TimeDesynchronizeStatusProvider.h"

#include "core/extensions/TimeUtils.h"
#include "engine/base/Log.h"

namespace Vasker::Core
{
bool TimeDesynchronizeStatusProvider::IsDesynchronized() const
{
    // Settled first, so that no difference is taken from the smallest instant.
    if (!TimeReceived())
        return true;

    const Instant system = _systemTimeProvider.Now();
    const Instant game = _timeProvider.Now();
    const Seconds difference = SecondsBetween(game, system);
    Log::Info("is desync {} - {} = {:.3f}", ToLocalText(system, _clock), ToLocalText(game, _clock), difference.count());
    // Ahead and behind count alike. With a limit of 1200 s, a gap of 1200 s still passes and 1201
    // s doesn't.
    return std::chrono::abs(difference) > Seconds{_timeSyncConfig.MaxSyncDifferenceSeconds()};
}

bool TimeDesynchronizeStatusProvider::TimeReceived() const
{
    using std::chrono::days;
    // Whole days are compared because TimeProvider adds the elapsed seconds even to the smallest
    // instant.
    return std::chrono::floor<days>(_timeProvider.Now()) > std::chrono::floor<days>(Instant::min());
}
}
