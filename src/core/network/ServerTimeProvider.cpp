#include "core/network/ServerTimeProvider.h"

#include "core/extensions/TimeUtils.h"

namespace Vasker::Core
{
void ServerTimeProvider::Initialize()
{
    Follow(_focus.ApplicationFocusChanged());
    Follow(_network.IsConnected());
}

void ServerTimeProvider::OnFetched(Instant serverTime)
{
    LoggerExtension::Log(_logger, fmt::format("[ServerTimeCache] ServerTime: {}, LocalSyncTime: {}",
                                              ToLocalText(serverTime, _clock), ToLocalText(_clock.Now(), _clock)));
}
}
