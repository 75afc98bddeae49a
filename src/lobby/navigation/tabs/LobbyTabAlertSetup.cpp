/*
 * Puts a reward mark on a tab and switches it as the feature's provider reports. Features for
 * which FindProvider gives null get no mark at all.
 */
#include "lobby/navigation/tabs/LobbyTabAlertSetup.h"

#include <algorithm>

namespace Vasker::Lobby
{
void LobbyTabAlertSetup::TrySetupAlert(ILobbyTabView& view, const LobbyTabModel& model)
{
    const IFeatureRewardIsReadyProvider* provider = FindProvider(model.LobbyFeatureTypeEnum());
    if (!provider)
        return;

    const Ref<UINavigationButtonAlertView> mark = _alerts.Create(view.AlertPoint().Transform());
    // The callback holds its own Ref to the mark, and the subscription ends with the view's
    // Disposable.
    provider->IsAnyRewardReadyToClaim()
        .Subscribe([mark](bool isReady) { mark->SetActive(isReady); })
        .AddTo(view.Disposable());
}

const IFeatureRewardIsReadyProvider* LobbyTabAlertSetup::FindProvider(LobbyFeatureType feature) const
{
    if (feature != LobbyFeatureType::Collection)
        return nullptr;

    // The list's static type does not tell features apart, so the cast does; the first match wins,
    // and no match gives null.
    const auto found = std::ranges::find_if(_providers, [](auto* provider) {
        return dynamic_cast<ITabFeatureRewardIsReadyProvider<LobbyCollectionTabFeature>*>(provider) != nullptr;
    });
    return found != _providers.end() ? *found : nullptr;
}
}
