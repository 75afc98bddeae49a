/*
 * Creates timers and registers them. Create measures the time left by the model's clock, has the
 * factory make the timer, hands it to the provider and ties the callbacks to the timer's own
 * lifetime. CreateSynced does the same, but first waits for the server's time where the model
 * needs it. The timer comes back unstarted.
 */
#include "core/timers/TimerService.h"

#include "core/timers/TimerServiceExtensions.h"
#include "engine/reactive/FirstValue.h"

#include <stdexcept>

namespace Vasker::Core
{
TimerService::TimerService(ITimerFactory& factory, ITimersProvider& timers, IServerTimeProvider* serverTime,
                           const ILocalTimeProvider& localTime)
    : _factory{factory}, _timers{timers}, _serverTime{serverTime}, _localTime{localTime}
{
    TimerServiceExtensions::Construct(localTime);
}

Task<std::shared_ptr<ITimer>> TimerService::CreateSynced(std::shared_ptr<ITimerModel> model, TimerCallbacks callbacks,
                                                         CancellationToken token)
{
    if (model->IsServerTimeBased())
    {
        if (!_serverTime)
            throw std::logic_error{"Can't  create server based timer. ServerTimeProvider does not exist."};
        // Goes on at the first true, so that the duration is then measured by a synchronised
        // clock.
        co_await SuppressCancellation(FirstValue(_serverTime->IsSynced().Where(std::identity{}), std::move(token)));
    }
    co_return Create(std::move(model), std::move(callbacks));
}

std::shared_ptr<ITimer> TimerService::Create(std::shared_ptr<ITimerModel> model, TimerCallbacks callbacks)
{
    // Captures the service itself, which therefore has to outlive a timer that follows its clock.
    const auto now = [this, isServerTimeBased = model->IsServerTimeBased()] { return Now(isServerTimeBased); };
    const std::shared_ptr<TimerEntity> timer = _factory.Create(model->GetDurationSeconds(now()));
    if (model->FollowsClock())
        timer->FollowClock(model, now);
    // The provider takes a weak reference, so the caller has to keep the returned share.
    _timers.AddTimer(model, timer);

    if (callbacks.OnTick)
        timer->RemainingSeconds().Subscribe(std::move(callbacks.OnTick)).AddTo(timer->Lifetime());
    timer->State()
        .Where([](TimerStateEnum state) { return state == TimerStateEnum::Finished; })
        .Subscribe([model, onFinish = std::move(callbacks.OnFinish)] {
            // Runs before Reset, so OnFinish still finds the model's end time.
            if (onFinish)
                onFinish();
            model->Reset();
        })
        .AddTo(timer->Lifetime());
    return timer;
}

Instant TimerService::Now(bool isServerTimeBased) const
{
    return isServerTimeBased && _serverTime ? _serverTime->ServerTime() : _localTime.LocalTime();
}
}
