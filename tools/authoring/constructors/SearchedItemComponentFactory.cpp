/*
 * Turns a sprite's node into an item to find by giving it a view and fitting that view to the
 * renderer. The renderer must already have its sprite and sorting order, because both are read
 * once, here.
 */
#include "authoring/constructors/SearchedItemComponentFactory.h"

namespace Vasker::Authoring
{
Ref<SearchedItemView> SearchedItemComponentFactory::AddSearchedItemViewComponent(SpriteRenderer& itemSpriteRenderer,
                                                                                 std::string itemID,
                                                                                 float colliderScaleFactor) const
{
    // A node that has a view keeps it and gets new settings, so a second call adds no duplicate.
    const Ref<SearchedItemView> view = itemSpriteRenderer.HostObject().GetOrAddComponent<SearchedItemView>();
    view->SetID(std::move(itemID));
    view->Collider().SetSize(itemSpriteRenderer.LocalBounds().Size() * colliderScaleFactor);
    view->SortingGroup().SetSortingOrder(itemSpriteRenderer.SortingOrder());
    return view;
}
}
