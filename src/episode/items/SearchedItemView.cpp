/*
 * Registers the view's type and describes the item by its ID, in a new config per call.
 */
#include "episode/items/SearchedItemView.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<SearchedItemView> Registration;
}

std::shared_ptr<const IItemHolderConfig> SearchedItemView::ItemHolderConfig() const
{
    return std::make_shared<SearchedItemConfig>(ID());
}
}
