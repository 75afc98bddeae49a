#pragma once

#include "data/Prelude.h"

// Saves and tables hold these numbers.
namespace Vasker::Data
{
enum class CurrencyType
{
    Coin = 0
};

enum class BoosterType
{
    Hint = 0,
    Magnet = 1,
    Compass = 2
};

enum class AdsRewardType
{
    NoAdsBase = 0
};

enum class CollectionRewardType
{
    CollectionItem = 0
};
}
