/*
 * Passes each loss and return of a clock on to the timers that go by it.
 */
#include "core/timers/TimerSync.h"

#include "engine/base/Log.h"

namespace Vasker::Core
{
namespace
{
void Retime(const ITimerGroup& registered, Instant now, bool isSynced)
{
    if (!registered.IsExist())
        return;
    const auto timer = registered.TimerReference().lock();
    ITimerModel& model = *registered.TimerModel();
    // Comes first, because it may move the end that GetDurationSeconds reads below. The state
    // changes last, so its subscribers find the new remaining time. A timer whose end has passed
    // shows 0 here and finishes only at a later interval.
    model.SetSyncingChangeTime(now, timer->RemainingSeconds().Value(), isSynced);
    if (isSynced)
        timer->SetRemaining(model.GetDurationSeconds(now));
    timer->SetSyncing(!isSynced);
}
}

void TimerSync::Initialize()
{
    if (_serverTime)
        _serverTime->IsSynced().Subscribe([this](bool isSynced) { RetimeAll(true, isSynced); }).AddTo(_scope);
    if (_focus)
        _focus->ApplicationFocusChangedObservable()
            .Subscribe([this](bool hasFocus) { RetimeAll(false, hasFocus); })
            .AddTo(_scope);
}

void TimerSync::RetimeAll(bool isServerTimeBased, bool isSynced) const
{
    LogFailureOf([&] {
        const Instant now = isServerTimeBased ? _serverTime->ServerTime() : _localTime.LocalTime();
        // GetTimers returns a copy, so a subscriber may add timers during the loop.
        for (const auto& timer : _timers.GetTimers(isServerTimeBased))
            Retime(*timer, now, isSynced);
    });
}
}
