/*
 * Collects the tab bar's prefab names and the rules that turn a feature into an icon label and a
 * caption.
 */
#pragma once

#include "lobby/navigation/LobbyFeaturesList.h"

#include <string>

namespace Vasker::Lobby
{
struct LobbyAssetsNames
{
    static constexpr std::string_view TabPrefab = "LobbyTabView";
    static constexpr std::string_view TabHomePrefab = "LobbyTabViewHome";
    static constexpr std::string_view TabsRootPrefab = "LobbyTabsGroupRoot";

    // Returned by value, as the string is built on each call.
    static std::string TabSpriteIconLabel(LobbyFeatureType feature);

    /// The tab's caption.
    static std::string_view TabUILocalization(LobbyFeatureType feature);
};
}
