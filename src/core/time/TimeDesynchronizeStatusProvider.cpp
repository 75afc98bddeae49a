#include "core/time/TimeDesynchronizeStatusProvider.h"

#include "core/extensions/TimeUtils.h"
#include "engine/base/Log.h"

namespace Vasker::Core
{
bool TimeDesynchronizeStatusProvider::IsDesynchronized() const
{
    if (!TimeReceived())
        return true;

    const Instant system = _systemTime.Now();
    const Instant game = _time.Now();
    const Seconds difference = SecondsBetween(game, system);
    Log::Info("is desync {} - {} = {:.3f}", ToLocalText(system, _clock), ToLocalText(game, _clock), difference.count());
    return std::chrono::abs(difference) > Seconds{_config.MaxSyncDifferenceSeconds()};
}

bool TimeDesynchronizeStatusProvider::TimeReceived() const
{
    using std::chrono::days;
    return std::chrono::floor<days>(_time.Now()) > std::chrono::floor<days>(Instant::min());
}
}
