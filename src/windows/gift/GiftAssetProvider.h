#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/scene/Template.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
namespace GiftViewsIds
{
/// Red for a chapter, and yellow for anything else.
std::string_view GiftViewIDByRewardOrDefault(std::string_view inGameRewardID);
}

/// The templates of each gift view ID. An ID without an entry is a KeyNotFound.
class GiftsPrefabsHolder final : public DataAsset
{
public:
    Node& GetStarIconPrefabByID(std::string_view rewardID) const { return *EntryOf(rewardID).Prefab; }
    Node& GetGiftBoxPrefabByID(std::string_view rewardID) const { return *EntryOf(rewardID).PrefabGiftBox; }

    void DeclareFields(FieldList& fields) override;

private:
    struct StarGiftViewID
    {
        void DeclareFields(FieldList& fields);

        std::string RewardID;
        Ref<Node> Prefab;
        Ref<Node> PrefabGiftBox;
    };

    const StarGiftViewID& EntryOf(std::string_view rewardID) const;

    std::vector<StarGiftViewID> _prefabsDataList;
};

/// Finds templates by in-game reward ID. They are empty, and that is logged, unless the game's assets are loaded.
class IGiftAssetProvider
{
public:
    virtual ~IGiftAssetProvider() = default;

    virtual Ref<Node> GetGiftIconPrefabByID(std::string_view rewardID) const = 0;
    virtual Ref<Node> GetGiftBoxPrefabByID(std::string_view rewardID) const = 0;
};

class GiftAssetProvider final : public IGiftAssetProvider
{
public:
    explicit GiftAssetProvider(IAssetsProvider& assets) : _assets{assets} {}

    Ref<Node> GetGiftIconPrefabByID(std::string_view rewardID) const override;
    Ref<Node> GetGiftBoxPrefabByID(std::string_view rewardID) const override;

private:
    Ref<GiftsPrefabsHolder> Holder() const;

    IAssetsProvider& _assets;
};
}
