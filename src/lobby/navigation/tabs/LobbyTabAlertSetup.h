/*
 * Declares the step that links a tab to its feature's rewards. The setup keeps a list of
 * providers, asks FindProvider for the one that suits the model, and creates a mark through the
 * alert factory only if there is one.
 */
#pragma once

#include "data/badges/IFeatureRewardIsReadyProvider.h"
#include "lobby/alerts/UINavigationButtonAlertViewFactory.h"
#include "lobby/navigation/tabs/LobbyTabModel.h"
#include "lobby/navigation/tabs/LobbyTabView.h"

namespace Vasker::Lobby
{
class ILobbyTabAlertSetup
{
public:
    virtual ~ILobbyTabAlertSetup() = default;

    /// If the tab's feature has rewards to claim, gives it a mark that shows while one is ready.
    virtual void TrySetupAlert(ILobbyTabView& view, const LobbyTabModel& model) = 0;
};

class LobbyTabAlertSetup final : public ILobbyTabAlertSetup
{
public:
    LobbyTabAlertSetup(IUINavigationButtonAlertViewFactory& alerts,
                       std::vector<ITabFeatureRewardIsReadyProvider<>*> providers)
        : _alerts{alerts}, _providers{std::move(providers)}
    {
    }

    void TrySetupAlert(ILobbyTabView& view, const LobbyTabModel& model) override;

private:
    const IFeatureRewardIsReadyProvider* FindProvider(LobbyFeatureType feature) const;

    IUINavigationButtonAlertViewFactory& _alerts;
    // Plain pointers that are not deleted here, so the providers must live as long as the setup.
    std::vector<ITabFeatureRewardIsReadyProvider<>*> _providers;
};
}
