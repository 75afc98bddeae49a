/*
 * Turns the rows of the sheet into lookups by item ID, by field item and by collection. The
 * constructor does all the building in a single pass over the rows and a second over the groups;
 * the getters then just search. A key that is not there gives null, or an empty span for a list of
 * items.
 */
#include "lobby/collections/CollectionItemDataProvider.h"

#include <algorithm>

namespace Vasker::Lobby
{
namespace
{
const ICollectionItemData* Find(const auto& lookup, std::string_view key)
{
    // The maps are keyed by views, so the search needs no string of its own.
    const auto found = lookup.find(key);
    return found != lookup.end() ? found->second : nullptr;
}
}

CollectionData::CollectionData(std::string collectionId, std::vector<const ICollectionItemData*> items)
    : _collectionId{std::move(collectionId)}, _items{std::move(items)}
{
}

// The first item flagged as main, in the order in which the rows were read, or null if none is.
const ICollectionItemData* CollectionData::MainItem() const
{
    const auto main = std::ranges::find_if(_items, &ICollectionItemData::IsMain);
    return main != _items.end() ? *main : nullptr;
}

CollectionItemDataProvider::CollectionItemDataProvider(const ISheetDataProvider<CollectionItemData>& sheet)
{
    // Grouped first, because a CollectionData takes its whole list of items when it is
    // constructed.
    OrderedMap<std::string, std::vector<const ICollectionItemData*>> itemsByCollection;
    for (const auto& [key, row] : sheet.SheetData())
    {
        _rows.push_back(row);
        // Where an ID comes twice, this replaces the value but leaves the old key: the key then
        // points into the first row and the value is the second. So the first row has to stay in
        // _rows as well.
        _byID[row->ID()] = row.get();
        if (!row->FieldItemID().empty())
            _byFieldItemID[row->FieldItemID()] = row.get();
        // A row without a collection can still be found by its ID, but is listed in no collection.
        if (!row->CollectionID().empty())
            itemsByCollection[row->CollectionID()].push_back(row.get());
    }
    for (auto& [id, items] : itemsByCollection)
        _collections.try_emplace(id, std::make_unique<CollectionData>(id, std::move(items)));
}

const ICollectionItemData* CollectionItemDataProvider::GetByCollectionItemID(std::string_view collectionItemId) const
{
    return Find(_byID, collectionItemId);
}

const ICollectionItemData* CollectionItemDataProvider::TryGetByFieldItemID(std::string_view fieldItemId) const
{
    return Find(_byFieldItemID, fieldItemId);
}

std::span<const ICollectionItemData* const> CollectionItemDataProvider::GetItemsByCollectionID(
    std::string_view collectionID) const
{
    const ICollectionData* collection = TryGetCollectionData(collectionID);
    return collection ? collection->Items() : std::span<const ICollectionItemData* const>{};
}

const ICollectionData* CollectionItemDataProvider::TryGetCollectionData(std::string_view collectionId) const
{
    // This map owns its keys as strings, unlike the lookups, so the view is copied for the search.
    const auto found = _collections.find(std::string{collectionId});
    return found != _collections.end() ? found->second.get() : nullptr;
}

const std::string* CollectionItemDataProvider::GetCollectionIDByItemID(std::string_view collectionItemId) const
{
    const ICollectionItemData* item = GetByCollectionItemID(collectionItemId);
    return item ? &item->CollectionID() : nullptr;
}
}
