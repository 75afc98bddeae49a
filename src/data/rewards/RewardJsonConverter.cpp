/*
 * Picks the reward class for a JSON object by the first listed member that it has, then passes the
 * same object to that class's reader.
 */
#include "data/rewards/RewardJsonConverter.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
namespace
{
template <class Reward>
std::shared_ptr<IReward> ReadAs(const JsonReader& json)
{
    return json.ReadShared<Reward>();
}
}

// Read tries these from first to last, so an object with both "BoosterType" and "GrantNoAds"
// becomes a RewardBooster.
constexpr std::array<RewardTypes::Entry, 4> RewardTypes::All{{{Booster, &ReadAs<RewardBooster>},
                                                              {Currency, &ReadAs<RewardCurrency>},
                                                              {NoAds, &ReadAs<RewardNoAds>},
                                                              {CollectionItem, &ReadAs<RewardCollectionItem>}}};

std::shared_ptr<IReward> RewardJsonConverter::Read(const JsonReader& json)
{
    if (!json.Value().As<Json::Members>())
        json.FailAsNot("an object");

    for (const auto& [member, read] : RewardTypes::All)
    {
        // Only the member's presence counts here; its value is left to the chosen reader.
        if (json.Value().Find(member))
            return read(json);
    }
    json.Fail("Unknown reward type");
}
}
