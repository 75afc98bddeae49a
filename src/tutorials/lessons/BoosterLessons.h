/*
 * Declares the lesson that the boosters share, with the booster's type as the one thing a derived
 * class supplies. The base does the work in Execute and asks BoosterType() for the unlock, the
 * button and the reward. The template answers from its argument, so the aliases differ in that
 * alone.
 */
#pragma once

#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"

namespace Vasker::Tutorials
{
/// Gives the player a booster's button, and has it tried for free. Nothing else unlocks a booster.
class EpisodeTutorialBooster : public EpisodeTutorialBase
{
public:
    EpisodeTutorialBooster(SharedTutorialData data, SharedEpisodeModel episodeModel,
                           ITutorialViewRootController& overlay, const IBoosterViewModelsProvider& buttons,
                           const IUserDataProvider<BoostersUnlockedUserModel>& unlocks);

    Task<> Execute(CancellationToken token) override;
    // Asked several times during one run, so it must give the same value throughout.
    virtual Data::BoosterType BoosterType() const = 0;

private:
    // Execute detaches this task, so it runs beside the wait for the press and stops with its
    // subscription.
    Task<> PointAtOnceLaidOut(Ref<RectTransform> button);

    ITutorialViewRootController& _overlay;
    const IBoosterViewModelsProvider& _buttons;
    const IUserDataProvider<BoostersUnlockedUserModel>& _unlocks;
};

// Has no state of its own, so the base's constructors serve it unchanged.
template <BoosterType Type>
class EpisodeTutorialBoosterOf final : public EpisodeTutorialBooster
{
public:
    using EpisodeTutorialBooster::EpisodeTutorialBooster;

    Data::BoosterType BoosterType() const override { return Type; }
};

using EpisodeTutorialHint = EpisodeTutorialBoosterOf<BoosterType::Hint>;
using EpisodeTutorialMagnet = EpisodeTutorialBoosterOf<BoosterType::Magnet>;
using EpisodeTutorialCompass = EpisodeTutorialBoosterOf<BoosterType::Compass>;
}
