#pragma once

#include "core/timers/TimerTickGroups.h"
#include "engine/base/OrderedMap.h"

namespace Vasker::Core
{
/// Knows every timer, and owns none.
class ITimersProvider
{
public:
    using TickGroups = OrderedMap<TimerKey, std::shared_ptr<ITimerTickGroup>>;

    virtual ~ITimersProvider() = default;

    virtual const TickGroups& Timers() const = 0;
    virtual void AddTimer(std::shared_ptr<ITimerModel> model, std::weak_ptr<TimerEntity> timer) = 0;

    /// Disposes and removes what is queued, and the groups that were empty beforehand. Never during a tick.
    virtual void CleanEmpty() = 0;

    // These go by the first timer with that key.

    virtual bool IsActive(std::string_view key) const = 0;
    virtual bool IsExist(std::string_view key) const = 0;
    virtual std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const = 0;

    virtual TimerGroups GetTimers(bool isServerTimeBased) const = 0;

    /// Queues the model's timer, or without a model the whole group.
    virtual void AddForRemove(TimerKey key, std::shared_ptr<ITimerModel> model) = 0;
};

class TimersProvider final : public ITimersProvider, public IDisposable
{
public:
    const TickGroups& Timers() const override { return _timers; }
    void AddTimer(std::shared_ptr<ITimerModel> model, std::weak_ptr<TimerEntity> timer) override;
    void CleanEmpty() override;
    bool IsActive(std::string_view key) const override;
    bool IsExist(std::string_view key) const override;
    std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const override;
    TimerGroups GetTimers(bool isServerTimeBased) const override;
    void AddForRemove(TimerKey key, std::shared_ptr<ITimerModel> model) override;
    void Dispose() override;

private:
    struct Removal
    {
        bool operator==(const Removal&) const = default;

        TimerKey Key;
        std::shared_ptr<ITimerModel> Model;
    };

    /// Null for an unknown key.
    const ITimerGroup* Find(std::string_view key) const;
    void Remove(const Removal& removal);

    TickGroups _timers;
    std::vector<Removal> _keysToRemove;
};
}
