/*
 * Ticks a copy of the group list each frame, then has the provider remove what the ticks have
 * queued.
 */
#include "core/timers/TimerUpdateSystem.h"

namespace Vasker::Core
{
void TimerUpdateSystem::Tick()
{
    _due.clear();
    for (const auto& [key, group] : _timers.Timers())
        _due.push_back(group);

    for (const auto& group : _due)
        group->Tick(_frames.DeltaTime());
    _timers.CleanEmpty();
}
}
