/*
 * Builds shared rewards in a few words and turns a list of them into texts, so that tests can
 * compare contents instead of pointers.
 */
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
    /* The constructor takes the amount first, the reverse of this helper. */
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

template <class Rewards>
std::vector<std::string> Texts(const Rewards& rewards)
{
    std::vector<std::string> texts;
    for (const auto& reward : rewards)
        texts.push_back(reward->ToString());
    return texts;
}
}
