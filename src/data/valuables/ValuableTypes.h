#pragma once

#include "data/Prelude.h"

#include <string_view>
#include <variant>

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

/// Any one of the above. Hint and Coin are different kinds, although both are numbered 0.
using ValuableKind = std::variant<CurrencyType, BoosterType, AdsRewardType, CollectionRewardType>;

/// The name of the enumeration's member, such as "Coin".
std::string_view KindName(ValuableKind kind);
}
