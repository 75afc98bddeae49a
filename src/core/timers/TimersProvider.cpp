/*
 * Keeps the registered timers in tick groups by TimerKey and answers questions about them by name.
 * Groups report timers that are over through AddForRemove, and CleanEmpty carries the removals out
 * after the frame's ticks. Timers are held weakly; removing one, or disposing the provider,
 * disposes the timer if it still exists.
 */
#include "core/timers/TimersProvider.h"

#include <algorithm>

namespace Vasker::Core
{
namespace
{
void DisposeOf(const std::shared_ptr<const ITimerGroup>& timer)
{
    if (const auto entity = timer->TimerReference().lock())
        entity->Dispose();
}

/// Where timers share a model, one that is over goes before one that still counts.
std::optional<std::size_t> IndexToRemove(const TimerGroups& timers, const std::shared_ptr<ITimerModel>& model)
{
    auto found = std::ranges::find_if(
        timers, [&](const auto& timer) { return timer->TimerModel() == model && timer->IsOver(); });
    // With none over, takes the earliest registered timer of that model.
    if (found == timers.end())
        found = std::ranges::find(timers, model, &ITimerGroup::TimerModel);
    return found != timers.end() ? std::optional<std::size_t>{found - timers.begin()} : std::nullopt;
}
}

void TimersProvider::AddTimer(std::shared_ptr<ITimerModel> model, std::weak_ptr<TimerEntity> timer)
{
    const TimerKey key = TimerKey::Of(*model);
    std::shared_ptr<ITimerTickGroup>& group = _timers[key];
    if (!group && key.SoloTick)
        group = std::make_shared<TimerTickSoloGroup>(*this, key.TickInterval);
    else if (!group)
        group = std::make_shared<TimerTickTogetherGroup>(*this, key.TickInterval);
    group->AddTimerGroup(std::make_shared<TimerGroup>(std::move(model), std::move(timer)));
}

void TimersProvider::CleanEmpty()
{
    for (const auto& [key, group] : _timers)
    {
        // Queued, because erasing here would upset the loop over the map. A group that the
        // removals below leave empty is found on the next call.
        if (group->Timers().empty())
            AddForRemove(key, nullptr);
    }
    // The queue is taken out first, so whatever a disposal adds to it waits for the next call.
    for (const Removal& removal : std::exchange(_keysToRemove, {}))
        Remove(removal);
}

bool TimersProvider::IsActive(std::string_view key) const
{
    const ITimerGroup* timer = Find(key);
    return timer && timer->IsActive();
}

bool TimersProvider::IsExist(std::string_view key) const
{
    const ITimerGroup* timer = Find(key);
    return timer && timer->IsExist();
}

std::shared_ptr<ITimer> TimersProvider::TryGetTimer(std::string_view key) const
{
    const ITimerGroup* timer = Find(key);
    return timer ? timer->TimerReference().lock() : nullptr;
}

TimerGroups TimersProvider::GetTimers(bool isServerTimeBased) const
{
    TimerGroups timers;
    for (const auto& [key, group] : _timers)
    {
        std::ranges::copy_if(group->Timers(), std::back_inserter(timers), [=](const auto& timer) {
            return timer->TimerModel()->IsServerTimeBased() == isServerTimeBased;
        });
    }
    return timers;
}

void TimersProvider::AddForRemove(TimerKey key, std::shared_ptr<ITimerModel> model)
{
    Removal removal{key, std::move(model)};
    // Two timers of one group that share a model and are both over make one entry, so the second
    // is removed after a later tick.
    if (_timers.contains(key) && std::ranges::find(_keysToRemove, removal) == _keysToRemove.end())
        _keysToRemove.push_back(std::move(removal));
}

void TimersProvider::Dispose()
{
    _keysToRemove.clear();
    // The map is emptied before the timers are disposed, so a subscriber that asks meanwhile does
    // not find them.
    for (const auto& [key, group] : std::exchange(_timers, {}))
        std::ranges::for_each(group->Timers(), DisposeOf);
}

// Within a group the earliest registered match wins, even if it is already over. The pointer holds
// only as long as the timer stays registered.
const ITimerGroup* TimersProvider::Find(std::string_view key) const
{
    for (const auto& [groupKey, group] : _timers)
    {
        for (const auto& timer : group->Timers())
        {
            if (timer->TimerModel()->Key() == key)
                return timer.get();
        }
    }
    return nullptr;
}

void TimersProvider::Remove(const Removal& removal)
{
    const auto found = _timers.find(removal.Key);
    if (found == _timers.end())
        return;

    ITimerTickGroup& group = *found->second;
    // No model stands for the whole group, which is how CleanEmpty drops an empty one.
    if (!removal.Model)
        _timers.erase(removal.Key);
    else if (const auto index = IndexToRemove(group.Timers(), removal.Model))
    {
        // Holds a share, since RemoveAt drops the group's. Disposal comes after, when the timer
        // can no longer be found here.
        const auto removed = group.Timers()[*index];
        group.RemoveAt(*index);
        DisposeOf(removed);
    }
}
}
