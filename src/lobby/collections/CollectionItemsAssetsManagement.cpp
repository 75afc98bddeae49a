/*
 * Works out which sprites the collection items need and loads them through the assets provider.
 * One preload covers the items of all collections, the other just the item an episode awards and
 * the picture of its set. Both end in PreloadSprites, which loads in this object's name, and
 * GetSprite later asks for an icon by the same naming rule.
 */
#include "lobby/collections/CollectionItemsAssetsManagement.h"

namespace Vasker::Lobby
{
namespace
{
// A field item "cup" has the icon "cup_ui". Loading and finding both go through here, so the names
// cannot drift apart.
std::string IconOf(const ICollectionItemData& item)
{
    return item.FieldItemID() + "_ui";
}
}

CollectionItemsAssetsManagement::CollectionItemsAssetsManagement(const ICollectionItemDataProvider& items,
                                                                 IAssetsProvider& assets,
                                                                 const IEpisodeDataProvider& episodes)
    : _items{items}, _assets{assets}, _episodes{episodes}
{
}

Task<> CollectionItemsAssetsManagement::Preload()
{
    std::vector<std::string> names;
    for (const auto& [id, collection] : _items.Collections())
    {
        for (const ICollectionItemData* item : collection->Items())
            names.push_back(IconOf(*item));
    }
    // Moved into the coroutine's own parameter: this function returns before the load is done, and
    // its local list is gone by then.
    return PreloadSprites(std::move(names));
}

Task<> CollectionItemsAssetsManagement::Preload(SharedEpisodeSettings episodeSettings)
{
    const SheetRow<IEpisodeData> episode = _episodes.GetEpisodeData(*episodeSettings);
    // An unknown episode, or an award that is not in the table, leaves the item null and nothing
    // is loaded.
    const ICollectionItemData* item = episode ? _items.GetByCollectionItemID(episode->CollectionItem()) : nullptr;
    if (!item)
        co_return;

    std::vector<std::string> names{IconOf(*item)};
    // A dialogue shows the whole set under the main item's own ID.
    const ICollectionData* collection = _items.TryGetCollectionData(item->CollectionID());
    // The bare ID, without the icon's suffix: for an award "cup" and a main item "tea_set" the
    // names are "cup_ui" and "tea_set".
    if (collection && collection->MainItem())
        names.push_back(collection->MainItem()->ID());
    co_await PreloadSprites(std::move(names));
}

Ref<Sprite> CollectionItemsAssetsManagement::GetSprite(std::string_view collectionItemID) const
{
    const ICollectionItemData* item = _items.GetByCollectionItemID(collectionItemID);
    // Null for an item that the table does not hold.
    return item ? _assets.GetAsset<Sprite>(IconOf(*item)) : nullptr;
}

Task<> CollectionItemsAssetsManagement::PreloadSprites(std::vector<std::string> names)
{
    std::vector<LoadRequest> requests;
    for (const std::string& name : names)
        requests.push_back(LoadRequest::CreateSinge(name, AssetType::Sprite));
    // Passing this object as the holder is what lets ReleaseAll give back just these sprites.
    co_await _assets.PreloadAssetsAsync(*this, std::move(requests));
}
}
