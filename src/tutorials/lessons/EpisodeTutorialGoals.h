/*
 * Declares the lesson on the bottom panel, which borrows the overlay, keeps a Ref to the HUD and
 * does its work in Execute.
 */
#pragma once

#include "episode/hud/HudFacade.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"

namespace Vasker::Tutorials
{
/// Says what the bottom panel is for.
class EpisodeTutorialGoals final : public EpisodeTutorialBase
{
public:
    EpisodeTutorialGoals(SharedTutorialData data, SharedEpisodeModel episodeModel, ITutorialViewRootController& overlay,
                         Ref<HudFacade> hud)
        : EpisodeTutorialBase{std::move(data), std::move(episodeModel)}, _overlay{overlay}, _hud{std::move(hud)}
    {
    }

    Task<> Execute(CancellationToken token) override;

private:
    ITutorialViewRootController& _overlay;
    // Execute reaches through it to the panel without a check, so it must be set.
    Ref<HudFacade> _hud;
};
}
