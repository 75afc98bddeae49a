/*
 * Builds the tab bar's root and its tabs by instantiating templates from the assets provider. Tab
 * views are remembered by feature, so Create fills the map that Get reads.
 */
#include "lobby/navigation/tabs/LobbyTabFactories.h"

#include "core/errors/Errors.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "lobby/navigation/LobbyAssetsNames.h"

#include <fmt/format.h>

namespace Vasker::Lobby
{
Ref<LobbyTabsContainerView> LobbyTabsRootFactory::Create(Node& parent)
{
    Node& source = _assets.GetAsset<Template>(LobbyAssetsNames::TabsRootPrefab)->Root();
    return Scene::Instantiate(source, parent)->GetComponent<LobbyTabsContainerView>();
}

Ref<ILobbyTabView> LobbyTabViewFactory::Create(LobbyFeatureType feature, Node& parent)
{
    // A repeated request returns here, so `parent` counts only the first time and the view is not
    // moved.
    if (const auto made = _views.find(feature); made != _views.end())
        return made->second;

    const auto name = feature == LobbyFeatureType::Home ? LobbyAssetsNames::TabHomePrefab : LobbyAssetsNames::TabPrefab;
    const auto view =
        Scene::Instantiate(_assets.GetAsset<Template>(name)->Root(), parent)->GetComponent<ILobbyTabView>();
    view->TextName().SetText(LobbyAssetsNames::TabUILocalization(feature));
    return _views[feature] = view;
}

RectTransform& LobbyTabViewFactory::Get(LobbyFeatureType feature) const
{
    const auto made = _views.find(feature);
    // A missing view cannot be made on the spot, as Get has no parent to put it under.
    if (made == _views.end())
        throw KeyNotFound{fmt::format("View for feature '{}' is not created yet.", NameOf(feature))};
    return made->second->Rectangle();
}
}
