#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "episode/Prelude.h"

#include <span>

namespace Vasker::Episode
{
/// One piece of a chapter's keepsake, or the whole of it.
class ICollectionItemData
{
public:
    virtual ~ICollectionItemData() = default;

    /// What episodes' rows and the saved game call it.
    virtual const std::string& ID() const = 0;
    virtual const std::string& Localization() const = 0;

    /// Its ID among the items of a scene.
    virtual const std::string& FieldItemID() const = 0;

    /// Empty when it belongs to no collection.
    virtual const std::string& CollectionID() const = 0;

    /// The picture of the whole set, which no episode awards.
    virtual bool IsMain() const = 0;
};

class ICollectionData
{
public:
    virtual ~ICollectionData() = default;

    virtual const std::string& CollectionId() const = 0;

    /// In the table's order, with the main item.
    virtual std::span<const ICollectionItemData* const> Items() const = 0;

    /// Null when it has none.
    virtual const ICollectionItemData* MainItem() const = 0;
};

/// What it gives lives as long as the application. A pointer is null when the table has no such thing.
class ICollectionItemDataProvider
{
public:
    virtual ~ICollectionItemDataProvider() = default;

    virtual const ICollectionItemData* GetByCollectionItemID(std::string_view collectionItemId) const = 0;
    virtual const ICollectionItemData* TryGetByFieldItemID(std::string_view fieldItemId) const = 0;
    virtual std::span<const ICollectionItemData* const> GetItemsByCollectionID(std::string_view collectionID) const = 0;

    /// In the order in which the table first names them.
    virtual const OrderedMap<std::string, std::unique_ptr<const ICollectionData>>& Collections() const = 0;
    virtual const ICollectionData* TryGetCollectionData(std::string_view collectionId) const = 0;
    virtual const std::string* GetCollectionIDByItemID(std::string_view collectionItemId) const = 0;
};

class ICollectionsReceiver
{
public:
    virtual ~ICollectionsReceiver() = default;

    /// Ignores an item that is unknown or in no collection. The caller asks for the save.
    virtual void ReceiveFoundItem(std::string_view itemID) = 0;
};

class ICollectionItemsSpriteProvider
{
public:
    virtual ~ICollectionItemsSpriteProvider() = default;

    /// Empty, and nothing is logged, for an empty or unknown ID.
    virtual Ref<Sprite> GetSprite(std::string_view collectionItemID) const = 0;
};
}
