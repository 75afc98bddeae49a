/*
 * Builds a tab for each listed feature, then keeps one on at a time. Whether a click or
 * ForceActivateTab turns a model on, its IsOn subscription calls OnTurnedOn, which publishes the
 * tab as current and turns the others off.
 */
#include "lobby/navigation/tabs/LobbyTabsController.h"

#include "lobby/navigation/LobbyAssetsNames.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/tabs/LobbyTabAlertSetup.h"
#include "lobby/navigation/tabs/LobbyTabBinder.h"
#include "lobby/navigation/tabs/LobbyTabFactories.h"

#include <algorithm>

namespace Vasker::Lobby
{
LobbyTabsController::LobbyTabsController(const ILobbyHudFacade& hud, const ILobbyFeaturesList& features,
                                         ILobbyTabsRootFactory& rootFactory, ILobbyTabViewFactory& viewFactory,
                                         IAssetsProvider& assets, const LobbyTabBinder& binder,
                                         ILobbyTabAlertSetup& alertSetup)
{
    const auto iconOf = [&assets](LobbyFeatureType feature) {
        return assets.GetAsset<Sprite>(LobbyAssetsNames::TabSpriteIconLabel(feature));
    };

    Node& tabsGroup = rootFactory.Create(hud.SafeArea().Transform())->TabsGroup();
    for (const LobbyFeatureType feature : features.GetOrderedFeatures())
    {
        const Ref<ILobbyTabView> view = viewFactory.Create(feature, tabsGroup);
        // The icon for None serves as the locked sprite. `Lobby::` is needed because
        // `LobbyTabModel` alone names a member function here.
        _tabs.push_back(
            std::make_shared<Lobby::LobbyTabModel>(feature, iconOf(feature), iconOf(LobbyFeatureType::None)));
        binder.Bind(*view, _tabs.back());
        alertSetup.TrySetupAlert(*view, *_tabs.back());
    }

    // Only true passes the filter. Otherwise the false that OnTurnedOn sends would call it again
    // and make a tab that was just turned off the current one.
    for (const SharedLobbyTab& tab : _tabs)
        tab->IsOn().Where(std::identity{}).Subscribe([this, tab] { OnTurnedOn(tab); }).AddTo(_subscriptions);
}

void LobbyTabsController::ForceActivateTab(LobbyFeatureType feature)
{
    if (const auto tab = std::ranges::find(_tabs, feature, &Lobby::LobbyTabModel::LobbyFeatureTypeEnum);
        tab != _tabs.end())
        (*tab)->TrySetState(true);
}

// Setting `_current` can open a screen before the loop starts. If Collection's screen turns on a
// third tab, the inner call makes that one current and turns Collection off; the outer loop then
// finds the third tab in `_current` and leaves it on.
void LobbyTabsController::OnTurnedOn(const SharedLobbyTab& tab)
{
    _current.Set(tab);
    // Not `tab`: its screen may have switched to yet another while it opened.
    for (const SharedLobbyTab& other : _tabs)
    {
        if (other != _current.Value())
            other->TrySetState(false);
    }
}
}
