#pragma once

#include "data/events/OneTimeEventsProvider.h"
#include "episode/camera/CameraFocusService.h"
#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "episode/hints/EpisodeItemLocator.h"
#include "episode/hud/HudFacade.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Tutorials
{
/// A lesson that takes the camera to one thing on the field, and lets the player tap only that. It fails in an episode
/// that has no such thing, and ends at once when there is nothing left to do with it.
class EpisodeTutorialFocus : public EpisodeTutorialBase, public ICameraLockingReasonMoveAndZoomBoth
{
public:
    EpisodeTutorialFocus(SharedTutorialData data, SharedEpisodeModel episodeModel, ITutorialViewRootController& overlay,
                         ICameraFocusService& focus, ICameraMoveAndZoomLocker& cameraLocker,
                         const IEpisodeItemLocator& locator, Ref<HudFacade> hud);

protected:
    Subscription HoldCamera() const;
    Task<> MoveCameraTo(const IMarkableModel& target, Seconds duration, const CancellationToken& token) const;

    /// Until `scope` ends. The camera jumps there first.
    void PointAt(const IMarkableModel& target, CompositeDisposable& scope) const;
    Task<> PointAtUntil(const IMarkableModel& target, std::function<bool()> isDone, CancellationToken token) const;
    std::shared_ptr<ProducerModel> FirstProducer() const;

private:
    ITutorialViewRootController& _overlay;
    ICameraFocusService& _focus;
    ICameraMoveAndZoomLocker& _cameraLocker;
    const IEpisodeItemLocator& _locator;
    Ref<HudFacade> _hud;
};

class EpisodeTutorialFirstItem final : public EpisodeTutorialFocus
{
public:
    EpisodeTutorialFirstItem(SharedTutorialData data, SharedEpisodeModel episodeModel,
                             ITutorialViewRootController& overlay, ICameraFocusService& focus,
                             ICameraMoveAndZoomLocker& cameraLocker, const IEpisodeItemLocator& locator,
                             Ref<HudFacade> hud, IOneTimeEventsProvider& events)
        : EpisodeTutorialFocus{data, episodeModel, overlay, focus, cameraLocker, locator, hud}, _events{events}
    {
    }

    Task<> Execute(CancellationToken token) override;

private:
    IOneTimeEventsProvider& _events;
};

/// Lasts until the episode's first producer has given up all that it holds.
class EpisodeTutorialProducer final : public EpisodeTutorialFocus
{
public:
    using EpisodeTutorialFocus::EpisodeTutorialFocus;

    Task<> Execute(CancellationToken token) override;
};

/// Shows the first item that has come out of that producer.
class EpisodeTutorialProducerItem final : public EpisodeTutorialFocus
{
public:
    EpisodeTutorialProducerItem(SharedTutorialData data, SharedEpisodeModel episodeModel,
                                ITutorialViewRootController& overlay, ICameraFocusService& focus,
                                ICameraMoveAndZoomLocker& cameraLocker, const IEpisodeItemLocator& locator,
                                Ref<HudFacade> hud, ITouchLocker& touchLocker)
        : EpisodeTutorialFocus{data, episodeModel, overlay, focus, cameraLocker, locator, hud},
          _touchLocker{touchLocker}
    {
    }

    Task<> Execute(CancellationToken token) override;

private:
    ITouchLocker& _touchLocker;
};
}
