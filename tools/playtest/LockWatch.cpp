/*
 * Remembers when each lock was first seen on and complains once it has stayed on too long.
 * ReadLocks takes the states from the active scene's services, and a caller passes them one by one
 * to Observe.
 */
#include "playtest/LockWatch.h"

#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "tutorials/service/TutorialService.h"
#include "windows/root/TouchLocker.h"
#include "windows/waiting/WaitingScreenService.h"

#include <fmt/core.h>

namespace Vasker::Playtest
{
std::optional<std::string> LockWatch::Observe(const std::string& lock, bool isOn, Seconds now)
{
    if (!isOn)
    {
        _onSince.erase(lock);
        return std::nullopt;
    }
    // An existing entry is left alone, so the time stays that of the first sighting. On since 10
    // s, a lock still passes at 40 s and is reported at 40.25 s.
    const Seconds since = _onSince.try_emplace(lock, now).first->second;
    if (now - since <= Patience)
        return std::nullopt;
    return fmt::format("The {} has been on for {:.0f} s", lock, (now - since).count());
}

std::map<std::string, bool> ReadLocks(const Player& player)
{
    // A lock whose service the active scene lacks gets no entry at all, rather than false.
    std::map<std::string, bool> locks;
    if (const auto* touch = player.TryService<Windows::ITouchLocker>())
        locks["touch lock"] = touch->IsLocked();
    if (const auto* waiting = player.TryService<Windows::IWaitingScreenService>())
        locks["waiting screen"] = waiting->IsOpen();
    const auto* lessons = player.TryService<Tutorials::ITutorialService>();
    if (const auto* camera = player.TryService<Episode::ICameraMoveAndZoomLocker>())
        locks["camera lock"] = camera->IsLocked() && !(lessons && lessons->IsExecuting().Value());
    return locks;
}
}
