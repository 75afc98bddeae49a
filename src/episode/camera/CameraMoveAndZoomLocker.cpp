/*
 * Boils a set of lock reasons down to one move flag and one zoom flag, and pushes both to the
 * camera whenever the set changes. The flags are worked out afresh from the whole set, so reasons
 * may come and go in any order.
 */
#include "episode/camera/CameraMoveAndZoomLocker.h"

#include "engine/base/Log.h"
#include "episode/camera/CameraMoveInertia.h"
#include "episode/camera/CameraZoom.h"

#include <algorithm>

namespace Vasker::Episode
{
void CameraMoveAndZoomLocker::AddLockReason(const ICameraLockingReason& reason)
{
    // The answers of the first add are kept; adding a held reason again changes nothing, even if
    // it would answer otherwise by now.
    if (_reasons.try_emplace(&reason, reason.LocksMove(), reason.LocksZoom()).second)
        UpdateState();
}

void CameraMoveAndZoomLocker::RemoveReason(const ICameraLockingReason& reason)
{
    if (_reasons.erase(&reason) > 0)
        UpdateState();
}

bool CameraMoveAndZoomLocker::IsLocked() const
{
    return std::ranges::any_of(_reasons,
                               [](const auto& held) { return held.second.LocksMove() || held.second.LocksZoom(); });
}

void CameraMoveAndZoomLocker::UpdateState()
{
    const bool isMoveLocked = std::ranges::any_of(_reasons, [](const auto& held) { return held.second.LocksMove(); });
    const bool isZoomLocked = std::ranges::any_of(_reasons, [](const auto& held) { return held.second.LocksZoom(); });
    // Sent even when unchanged, and CameraMoveInertia then drops its drag and fling, so a
    // zoom-only reason halts a coasting map too.
    _move.SetLocked(isMoveLocked);
    _zoom.SetLocked(isZoomLocked);
    Log::Info("[CameraLocker] moveLocked={} zoomLocked={} reasons={}", isMoveLocked ? "True" : "False",
              isZoomLocked ? "True" : "False", _reasons.size());
}
}
