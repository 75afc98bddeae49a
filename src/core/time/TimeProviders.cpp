/*
 * Counts on from the last synchronisation: 12:00:00 and 90 elapsed seconds give 12:01:30.
 */
#include "core/time/TimeProviders.h"

#include "core/extensions/TimeUtils.h"

namespace Vasker::Core
{
Instant TimeProvider::Now() const
{
    return AddSeconds(_syncValue.LastSyncedTime().Value(), Seconds{_counter.ElapsedSeconds().Value()});
}
}
