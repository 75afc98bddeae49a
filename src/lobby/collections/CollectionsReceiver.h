/*
 * Records a found item in the saved game under the collection that the table gives for it.
 */
#pragma once

#include "data/collections/AllCollectionsUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "episode/ports/Collections.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class CollectionsReceiver final : public ICollectionsReceiver
{
public:
    CollectionsReceiver(const ICollectionItemDataProvider& items, IUserDataProvider<AllCollectionsUserModel>& saved)
        : _items{items}, _saved{saved}
    {
    }

    void ReceiveFoundItem(std::string_view itemID) override
    {
        const std::string* collectionID = _items.GetCollectionIDByItemID(itemID);
        /* Null means an unknown item, empty one that belongs to no collection; neither has a place
           in the save, so both are passed over. */
        if (collectionID && !collectionID->empty())
            _saved.Data()->SetItem(*collectionID, std::string{itemID}, true);
    }

private:
    const ICollectionItemDataProvider& _items;
    IUserDataProvider<AllCollectionsUserModel>& _saved;
};
}
