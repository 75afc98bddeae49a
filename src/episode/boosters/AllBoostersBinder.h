/*
 * Declares the object that makes the booster buttons when the container initializes it, and makes
 * more as boosters are unlocked, until it is disposed.
 */
#pragma once

#include "episode/boosters/BoosterViewFactory.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/hud/HudFacade.h"

namespace Vasker::Episode
{
/// Gives each unlocked booster its button, which then serves all of the scene's episodes.
class AllBoostersBinder final : public IContainerInitializable, public IDisposable
{
public:
    AllBoostersBinder(const IUserDataProvider<BoostersUnlockedUserModel>& unlocks, Ref<HudFacade> hud,
                      const IBoosterViewFactory& views, const BoosterViewModel::Factory& viewModels,
                      IBoosterViewModelsProvider& buttons);

    void Initialize() override;
    // Ends only the wait for unlocks; the buttons already made keep working.
    void Dispose() override { _unlocking.Dispose(); }

private:
    void CreateButton(BoosterType type);

    std::shared_ptr<BoostersUnlockedUserModel> _unlocks;
    Ref<HudFacade> _hud;
    const IBoosterViewFactory& _views;
    const BoosterViewModel::Factory& _viewModels;
    IBoosterViewModelsProvider& _buttons;
    // Its callback holds `this`, so it must not outlive the binder.
    Subscription _unlocking;
};
}
