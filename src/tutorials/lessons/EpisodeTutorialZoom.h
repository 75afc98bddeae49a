/*
 * Declares the zoom lesson, which is itself the reason given for the camera's lock: Execute passes
 * the lesson to it as an ICameraLockingReasonMoveOnly.
 */
#pragma once

#include "data/events/OneTimeEventsProvider.h"
#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "episode/camera/CameraZoom.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"

namespace Vasker::Tutorials
{
/// Waits for a pinch or a turn of the wheel.
class EpisodeTutorialZoom final : public EpisodeTutorialBase, public ICameraLockingReasonMoveOnly
{
public:
    EpisodeTutorialZoom(SharedTutorialData data, SharedEpisodeModel episodeModel, ITutorialViewRootController& overlay,
                        ICameraMoveAndZoomLocker& cameraLocker, IOneTimeEventsProvider& events, ICameraZoom& zoom);

    Task<> Execute(CancellationToken token) override;

private:
    Task<> Teach(CancellationToken token);

    ITutorialViewRootController& _overlay;
    ICameraMoveAndZoomLocker& _cameraLocker;
    // Not const, because this lesson records its own completion as soon as the zoom is seen.
    IOneTimeEventsProvider& _events;
    ICameraZoom& _zoom;
};
}
