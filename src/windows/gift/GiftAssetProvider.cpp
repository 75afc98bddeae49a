/*
 * Finds gift templates in two steps: the in-game reward ID is reduced to one of two view IDs, and
 * that view ID is then searched for in the entries of a data asset. The asset is asked for anew on
 * each call, so nothing found is kept here between calls.
 */
#include "windows/gift/GiftAssetProvider.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "core/errors/Errors.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "windows/gift/RewardIds.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Windows
{
namespace
{
const Registered<GiftsPrefabsHolder> Registration;
}

std::string_view GiftViewsIds::GiftViewIDByRewardOrDefault(std::string_view inGameRewardID)
{
    return inGameRewardID == RewardIds::Game::ChapterRewardID ? "gift_red" : "gift_yellow";
}

void GiftsPrefabsHolder::DeclareFields(FieldList& fields)
{
    fields.Add("prefabsDataList", _prefabsDataList);
}

void GiftsPrefabsHolder::StarGiftViewID::DeclareFields(FieldList& fields)
{
    fields.Add("rewardID", RewardID).Add("prefab", Prefab).Add("prefabGiftBox", PrefabGiftBox);
}

// The argument has to be a view ID such as "gift_red", since that is what it is compared with; an
// in-game reward ID must go through GiftViewIDByRewardOrDefault first. The search is linear, and
// the first of two equal entries wins. The result refers into this asset's own list.
const GiftsPrefabsHolder::StarGiftViewID& GiftsPrefabsHolder::EntryOf(std::string_view rewardID) const
{
    const auto found = std::ranges::find(_prefabsDataList, rewardID, &StarGiftViewID::RewardID);
    if (found == _prefabsDataList.end())
        throw KeyNotFound{fmt::format("{} has no entry for '{}'.", Name(), rewardID)};
    return *found;
}

Ref<Node> GiftAssetProvider::GetGiftIconPrefabByID(std::string_view rewardID) const
{
    // A null holder gives a null template, while a missing entry throws, so a caller has two
    // different outcomes to handle.
    const Ref<GiftsPrefabsHolder> holder = Holder();
    return holder ? &holder->GetStarIconPrefabByID(GiftViewsIds::GiftViewIDByRewardOrDefault(rewardID)) : nullptr;
}

Ref<Node> GiftAssetProvider::GetGiftBoxPrefabByID(std::string_view rewardID) const
{
    const Ref<GiftsPrefabsHolder> holder = Holder();
    return holder ? &holder->GetGiftBoxPrefabByID(GiftViewsIds::GiftViewIDByRewardOrDefault(rewardID)) : nullptr;
}

Ref<GiftsPrefabsHolder> GiftAssetProvider::Holder() const
{
    return GetDataAsset<GiftsPrefabsHolder>(_assets, "GiftsPrefabsHolder");
}
}
