/*
 * Turns the main camera's position into one located item, marks that item's model, then hands its
 * position to the focus service and awaits the flight under the base class's token.
 */
#include "episode/boosters/ClassicHintBehaviour.h"

#include "engine/scene/Node.h"
#include "episode/camera/CameraFocusService.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/hints/EpisodeItemLocator.h"

namespace Vasker::Episode
{
ClassicHintBehaviour::ClassicHintBehaviour(IMessageBrokerService& broker,
                                           const ISceneCancellationTokenProvider& sceneToken,
                                           const ICamerasProvider& cameras, ICameraFocusService& focus,
                                           const IEpisodeItemLocator& locator)
    : BaseBoosterBehaviour{broker, sceneToken}, _cameras{cameras}, _focus{focus}, _locator{locator}
{
}

Task<> ClassicHintBehaviour::Execute()
{
    const Vector2 camera{_cameras.MainCamera()->Transform().Position()};
    std::optional<LocatedItem> target = _locator.FindNearestUnmarked(camera);
    if (!target)
        target = _locator.FindFarthest(camera);
    // Both searches can come back empty. Then nothing is marked and the camera stays where it is.
    if (!target)
        co_return;

    // Marked before the await, so the mark stands even if the flight is cancelled.
    target->Model->Mark();
    co_await _focus.MoveAndZoomToPosition(target->Position, NormalizedCameraSizeBetweenMinAndMax, Duration, Token());
}
}
