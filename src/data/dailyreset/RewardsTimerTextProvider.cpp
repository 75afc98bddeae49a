/*
 * Wraps one timer at a time and turns its seconds and states into the text data that screens
 * observe.
 */
#include "data/dailyreset/RewardsTimerTextProvider.h"

namespace Vasker::Data
{
void RewardsTimerTextProvider::SetupTimer(Instant resetTime, std::function<void()> onTimerFinish)
{
    // Ends the earlier timer and its subscriptions, so that two countdowns never write to the same
    // properties.
    Dispose();
    const TimerOptions options{.TickIntervalSeconds = 1, .IsServerTimeBased = true, .FollowsClock = true};
    _timer = _timerService.Create(std::make_shared<TimerModel>(resetTime, options));

    OnState(TimerStateEnum::Finished).Subscribe(std::move(onTimerFinish)).AddTo(_watching);
    _timer->RemainingSeconds().Subscribe([this](double seconds) { Show(Seconds{seconds}); }).AddTo(_watching);
    // Empty data is unsynced and shows the no-connection text. The plain time span keeps its last
    // value.
    OnState(TimerStateEnum::Syncing).Subscribe([this] { _timerText.Set({}); }).AddTo(_watching);
    // Started last, so that the subscriptions above are in place for its first changes.
    _timer->Start();
}

void RewardsTimerTextProvider::Dispose()
{
    _watching.Clear();
    // The member is emptied first, so a second Dispose finds no timer and does nothing.
    if (const auto timer = std::exchange(_timer, nullptr))
        timer->Dispose();
}

Observable<TimerStateEnum> RewardsTimerTextProvider::OnState(TimerStateEnum wanted) const
{
    return _timer->State().Where([wanted](TimerStateEnum state) { return state == wanted; });
}

void RewardsTimerTextProvider::Show(Seconds remaining)
{
    _timerText.Set({.TimeSpan = remaining, .IsSynced = true});
    _timerTimeSpan.Set(remaining);
}
}
