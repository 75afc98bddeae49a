/*
 * Turns changes of focus and connection into calls of ResetOrFetch, with true for a gain and false
 * for a loss. Each answer is logged with the device's time.
 */
#include "core/network/ServerTimeProvider.h"

#include "core/extensions/TimeUtils.h"

namespace Vasker::Core
{
void ServerTimeProvider::Initialize()
{
    _applicationFocus.ApplicationFocusChanged([this](bool hasFocus) { ResetOrFetch(hasFocus); }).AddTo(Scope());
    _networkStatusProvider.IsConnected()
        .Subscribe([this](bool isConnected) { ResetOrFetch(isConnected); })
        .AddTo(Scope());
}

void ServerTimeProvider::OnFetched(Instant serverTime)
{
    // Taken from the device, not from the answer, so that the log shows both clocks side by side.
    _localSyncTime = _clock.Now();
    LoggerExtension::Log(_logger, fmt::format("[ServerTimeCache] ServerTime: {}, LocalSyncTime: {}",
                                              ToLocalText(serverTime, _clock), ToLocalText(_localSyncTime, _clock)));
}
}
