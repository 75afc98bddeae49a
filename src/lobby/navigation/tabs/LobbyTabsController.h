/*
 * Declares the tab bar's controller and the two narrow interfaces it is used through: one to turn
 * a tab on, one to follow the current tab. The bar is built in the constructor, so both work as
 * soon as the object exists. Dispose stops the reaction to tabs turning on.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Lifecycle.h"
#include "lobby/navigation/tabs/LobbyTabModel.h"

namespace Vasker::Lobby
{
class ILobbyHudFacade;
class ILobbyTabAlertSetup;
class ILobbyTabsRootFactory;
class ILobbyTabViewFactory;
class LobbyTabBinder;

using SharedLobbyTab = std::shared_ptr<LobbyTabModel>;

class ILobbyTabsController
{
public:
    virtual ~ILobbyTabsController() = default;

    /// Does nothing for a feature without a tab.
    virtual void ForceActivateTab(LobbyFeatureType feature) = 0;
};

class ICurrentLobbyTabProvider
{
public:
    virtual ~ICurrentLobbyTabProvider() = default;

    /// The tab that is on.
    virtual ReadOnlyReactiveProperty<SharedLobbyTab> LobbyTabModel() const = 0;
};

/// Builds the tab bar, and keeps exactly one of its tabs on.
class LobbyTabsController final : public ILobbyTabsController, public ICurrentLobbyTabProvider, public IDisposable
{
public:
    LobbyTabsController(const ILobbyHudFacade& hud, const ILobbyFeaturesList& features,
                        ILobbyTabsRootFactory& rootFactory, ILobbyTabViewFactory& viewFactory, IAssetsProvider& assets,
                        const LobbyTabBinder& binder, ILobbyTabAlertSetup& alertSetup);

    void ForceActivateTab(LobbyFeatureType feature) override;
    ReadOnlyReactiveProperty<SharedLobbyTab> LobbyTabModel() const override { return _current; }
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnTurnedOn(const SharedLobbyTab& tab);

    std::vector<SharedLobbyTab> _tabs;
    // Changes before the other tabs are turned off, so for a moment two models can be on.
    ReactiveProperty<SharedLobbyTab> _current;
    // The callbacks capture `this`, so they must not outlive the controller.
    CompositeDisposable _subscriptions;
};
}
