/*
 * Offers the collection items table by item, by field item and by collection. The provider holds
 * the rows, while the lookups and each CollectionData point into them without owning anything. A
 * pointer or span that is handed out is therefore good for as long as the provider lives.
 */
#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "lobby/collections/CollectionItemData.h"

namespace Vasker::Lobby
{
// One collection's ID with its items, which belong to the provider's rows and must outlive this
// object.
class CollectionData final : public ICollectionData
{
public:
    CollectionData(std::string collectionId, std::vector<const ICollectionItemData*> items);

    const std::string& CollectionId() const override { return _collectionId; }
    std::span<const ICollectionItemData* const> Items() const override { return _items; }
    const ICollectionItemData* MainItem() const override;

private:
    std::string _collectionId;
    std::vector<const ICollectionItemData*> _items;
};

/// Where two rows share an ID or a field item, the later one counts.
class CollectionItemDataProvider final : public ICollectionItemDataProvider
{
public:
    using CollectionsByID = OrderedMap<std::string, std::unique_ptr<const ICollectionData>>;

    // Reads the table here and not again, so rows that the sheet gains later are not seen.
    explicit CollectionItemDataProvider(const ISheetDataProvider<CollectionItemData>& sheet);

    const ICollectionItemData* GetByCollectionItemID(std::string_view collectionItemId) const override;
    const ICollectionItemData* TryGetByFieldItemID(std::string_view fieldItemId) const override;
    std::span<const ICollectionItemData* const> GetItemsByCollectionID(std::string_view collectionID) const override;
    const CollectionsByID& Collections() const override { return _collections; }
    const ICollectionData* TryGetCollectionData(std::string_view collectionId) const override;
    // Null for an unknown item, but an empty string for a known one without a collection; callers
    // have to tell the two apart.
    const std::string* GetCollectionIDByItemID(std::string_view collectionItemId) const override;

private:
    /// The keys point into the rows.
    using Lookup = std::unordered_map<std::string_view, const ICollectionItemData*>;

    /// Kept so that what is handed out outlasts any change to the table.
    std::vector<SheetRow<CollectionItemData>> _rows;
    Lookup _byID;
    // Has no entry for a row whose field item is empty.
    Lookup _byFieldItemID;
    CollectionsByID _collections;
};
}
