#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "lobby/Prelude.h"

#include <string>

namespace Vasker::Lobby
{
/// What an item's view shows. A piece shares both flags with its saved item; the main item has none, and gets its own.
struct CollectionItemModel
{
    using SharedFlag = std::shared_ptr<ReactiveProperty<bool>>;

    class Factory;

    std::string ItemID;
    SharedFlag IsFound;
    SharedFlag IsShownAsFoundInWindow;
    bool IsMainItem = false;
};

class CollectionItemModel::Factory
{
public:
    CollectionItemModel Create(std::string itemID, SharedFlag isFound, SharedFlag isShownInWindow,
                               bool isItemMain) const
    {
        return {std::move(itemID), std::move(isFound), std::move(isShownInWindow), isItemMain};
    }
};
}
