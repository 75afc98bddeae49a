/*
 * Files each item under its collection, creating the collection the first time its ID is seen, and
 * raises a flag when an item is found. The collections and the flag are saved together.
 */
#include "data/collections/AllCollectionsUserModel.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void AllCollectionsUserModel::SetItem(const std::string& collectionId, const std::string& itemId, bool isFound)
{
    if (!_collections.contains(collectionId))
        _collections.try_emplace(collectionId, std::make_shared<CollectionUserModel>(collectionId));
    _collections.at(collectionId)->SetItem(itemId, isFound);
    // An item set as not found leaves the flag alone, so it can't hide an earlier find.
    if (isFound)
        NotShownInWindowItemExists.Set(true);
}

void AllCollectionsUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("Collections", _collections).Add("NotShownInWindowItemExists", NotShownInWindowItemExists);
}

void AllCollectionsUserModel::OnRead()
{
    // A collection that has lost its ID is still known by its key.
    for (const auto& [id, collection] : _collections)
    {
        if (collection->CollectionID.empty())
            collection->CollectionID = id;
    }
}
}
