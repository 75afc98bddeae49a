#pragma once

#include "data/rewards/Reward.h"

namespace Vasker::Data
{
inline RewardPtr Coins(int amount)
{
    return std::make_shared<RewardCurrency>(CurrencyType::Coin, amount);
}

inline RewardPtr Boosters(BoosterType type, int amount)
{
    return std::make_shared<RewardBooster>(amount, type);
}

inline std::shared_ptr<const RewardCollectionItem> Item(std::string id)
{
    return std::make_shared<RewardCollectionItem>(std::move(id));
}

inline RewardPtr NoAds()
{
    return std::make_shared<RewardNoAds>(true);
}

template <class Reward>
std::vector<std::string> Texts(const std::vector<Reward>& rewards)
{
    std::vector<std::string> texts;
    for (const Reward& reward : rewards)
        texts.push_back(reward->ToString());
    return texts;
}
}
