/*
 * Turns rewards into JSON and log text, and builds them from JSON. Reading goes through the
 * constructors that take a JsonReader, while DeclareMembers only writes, because a finished reward
 * has no way to change. Both directions must therefore use the same keys.
 */
#include "data/rewards/Reward.h"

#include "data/rewards/RewardJsonConverter.h"
#include "engine/json/JsonMapping.h"

#include <fmt/core.h>

namespace Vasker::Data
{
namespace
{
// Shared by reading and writing, so the two cannot drift apart.
constexpr std::string_view ValueMember = "Value";

template <class Reward, class Kind>
std::string DescribeAmount(const Reward& reward, Kind kind)
{
    return fmt::format("{0}, {1}: {2}; Value: {3}", TypeName<Reward>(), TypeName<Kind>(), NameOf(kind), reward.Value());
}
}

std::shared_ptr<IReward> IReward::FromJson(const JsonReader& json)
{
    // The interface cannot tell which class the JSON describes, so the converter makes that
    // choice.
    return RewardJsonConverter::Read(json);
}

// The amount comes first here but second for RewardCurrency, following the constructors they
// delegate to.
RewardBooster::RewardBooster(const JsonReader& json)
    : RewardBooster{json.Take<int>(ValueMember), json.Take<Data::BoosterType>(RewardTypes::Booster)}
{
}

std::string RewardBooster::ToString() const
{
    return DescribeAmount(*this, _boosterType);
}

void RewardBooster::DeclareMembers(JsonMembers& members) const
{
    members.AddWriteOnly(RewardTypes::Booster, _boosterType).AddWriteOnly(ValueMember, Value());
}

RewardCurrency::RewardCurrency(const JsonReader& json)
    : RewardCurrency{json.Take<Data::CurrencyType>(RewardTypes::Currency), json.Take<int>(ValueMember)}
{
}

std::string RewardCurrency::ToString() const
{
    return DescribeAmount(*this, _currencyType);
}

void RewardCurrency::DeclareMembers(JsonMembers& members) const
{
    members.AddWriteOnly(RewardTypes::Currency, _currencyType).AddWriteOnly(ValueMember, Value());
}

// Reads no amount, since the constructor it delegates to fixes it at 1.
RewardCollectionItem::RewardCollectionItem(const JsonReader& json)
    : RewardCollectionItem{json.Take<std::string>(RewardTypes::CollectionItem)}
{
}

std::string RewardCollectionItem::ToString() const
{
    return "RewardCollectionItem, ItemId: " + _itemId;
}

void RewardCollectionItem::DeclareMembers(JsonMembers& members) const
{
    // The amount is left out because reading would not use it.
    members.AddWriteOnly(RewardTypes::CollectionItem, _itemId);
}

RewardNoAds::RewardNoAds(const JsonReader& json) : RewardNoAds{json.Take<bool>(RewardTypes::NoAds)} {}

std::string RewardNoAds::ToString() const
{
    // Spelled out because fmt would print a bool in lower case.
    return fmt::format("RewardNoAds, IsEnable: {}", _isEnable ? "True" : "False");
}

void RewardNoAds::DeclareMembers(JsonMembers& members) const
{
    members.AddWriteOnly(RewardTypes::NoAds, _isEnable);
}
}
