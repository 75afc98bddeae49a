/*
 * Lays out the tab bar by padding the features with locked slots and then centring Home.
 */
#include "lobby/navigation/LobbyFeaturesList.h"

namespace Vasker::Lobby
{
std::vector<LobbyFeatureType> LobbyFeaturesList::GetOrderedFeatures() const
{
    using enum LobbyFeatureType;
    constexpr std::size_t VisualCount = 5;
    return Arrange({Home, Shop, Collection, Diary}, VisualCount);
}

std::vector<LobbyFeatureType> LobbyFeaturesList::Arrange(std::vector<LobbyFeatureType> features,
                                                         std::size_t visualCount)
{
    // Pads in turn, starting at the end; a list that is already long enough gets nothing.
    for (bool atEnd = true; features.size() < visualCount; atEnd = !atEnd)
        features.insert(atEnd ? features.end() : features.begin(), LobbyFeatureType::None);

    // With 5 slots, {Home, Shop, Collection, Diary, None} becomes {Shop, Collection, Home, Diary,
    // None}, since 5 / 2 is 2.
    if (std::erase(features, LobbyFeatureType::Home) > 0)
        features.insert(features.begin() + visualCount / 2, LobbyFeatureType::Home);
    return features;
}
}
