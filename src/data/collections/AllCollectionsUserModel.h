#pragma once

#include "data/collections/CollectionUserModel.h"
#include "engine/base/OrderedMap.h"

namespace Vasker::Data
{
class AllCollectionsUserModel
{
public:
    /// By collection ID, in the order they were added.
    const OrderedMap<std::string, std::shared_ptr<CollectionUserModel>>& Collections() const { return _collections; }

    /// Adds the collection and the item if they are new.
    void SetItem(const std::string& collectionId, const std::string& itemId, bool isFound);

    void DeclareMembers(JsonMembers& members);
    void OnRead();

    /// True from the finding of an item until the collection screen clears it.
    ReactiveProperty<bool> NotShownInWindowItemExists;

private:
    OrderedMap<std::string, std::shared_ptr<CollectionUserModel>> _collections;
};
}
