#pragma once

#include "lobby/Prelude.h"

#include <vector>

namespace Vasker::Lobby
{
enum class LobbyFeatureType
{
    /// The locked slot of the tab bar.
    None = 0,
    Home = 1,
    Shop = 2,
    Collection = 3,
    Diary = 4
};

class ILobbyFeaturesList
{
public:
    virtual ~ILobbyFeaturesList() = default;

    /// The tab bar's slots, from left to right.
    virtual std::vector<LobbyFeatureType> GetOrderedFeatures() const = 0;
};

class LobbyFeaturesList final : public ILobbyFeaturesList
{
public:
    std::vector<LobbyFeatureType> GetOrderedFeatures() const override;

    /// Fills up to `visualCount` slots with locked ones at both ends, and puts Home in the middle.
    static std::vector<LobbyFeatureType> Arrange(std::vector<LobbyFeatureType> features, std::size_t visualCount);
};
}
