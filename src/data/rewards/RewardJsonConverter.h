#pragma once

#include "data/rewards/Reward.h"

#include <array>

namespace Vasker::Data
{
/// The members whose presence tells which class of reward an object is.
namespace RewardTypes
{
constexpr std::string_view Booster = "BoosterType";
constexpr std::string_view Currency = "CurrencyType";
constexpr std::string_view NoAds = "GrantNoAds";
constexpr std::string_view CollectionItem = "CollectionItem";

struct Entry
{
    std::string_view Member;
    std::shared_ptr<IReward> (*Read)(const JsonReader& json);
};

/// The first that an object has decides.
extern const std::array<Entry, 4> All;
}

/// Reads whatever is declared as an IReward. What is declared with a class of its own needs no choosing.
struct RewardJsonConverter
{
    static std::shared_ptr<IReward> Read(const JsonReader& json);
};
}
