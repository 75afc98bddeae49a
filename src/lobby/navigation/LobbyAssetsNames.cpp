/*
 * Derives a tab's icon label and caption from the name of its enum value.
 */
#include "lobby/navigation/LobbyAssetsNames.h"

#include "core/extensions/StringExtensions.h"
#include "engine/base/EnumNames.h"

namespace Vasker::Lobby
{
std::string LobbyAssetsNames::TabSpriteIconLabel(LobbyFeatureType feature)
{
    // Collection gives "collection_icon", and None gives "lock_icon".
    return (feature == LobbyFeatureType::None ? "lock" : ToSnakeCase(NameOf(feature))) + "_icon";
}

std::string_view LobbyAssetsNames::TabUILocalization(LobbyFeatureType feature)
{
    // A locked slot has an empty caption.
    return feature == LobbyFeatureType::None ? std::string_view{} : NameOf(feature);
}
}
