#pragma once

#include "core/network/ApplicationFocusProvider.h"
#include "core/time/IServerTimeProvider.h"
#include "core/timers/LocalTimeProvider.h"
#include "core/timers/TimersProvider.h"

namespace Vasker::Core
{
/// Holds the timers while their clock is lost, and sets them by it once it is back. The server's is lost while it is
/// not synchronised, and the device's while the player is away.
class TimerSync final : public IContainerInitializable, public IDisposable
{
public:
    TimerSync(const ITimersProvider& timers, const IServerTimeProvider* serverTime, const ILocalTimeProvider& localTime,
              const IApplicationFocusProvider* focus)
        : _timers{timers}, _serverTime{serverTime}, _localTime{localTime}, _focus{focus}
    {
    }

    void Initialize() override;
    void Dispose() override { _scope.Dispose(); }

private:
    void RetimeAll(bool isServerTimeBased, bool isSynced) const;

    const ITimersProvider& _timers;
    const IServerTimeProvider* _serverTime;
    const ILocalTimeProvider& _localTime;
    const IApplicationFocusProvider* _focus;
    CompositeDisposable _scope;
};
}
