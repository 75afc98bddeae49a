/*
 * Registers the panel component and declares the parts that the Collection screen fills for a
 * collection, from the row of items to the claim button.
 */
#include "lobby/collections/CollectionPanelView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<CollectionPanelView> Registration;
}

void CollectionPanelView::DeclareFields(FieldList& fields)
{
    fields.Add("ItemsParent", ItemsParent)
        .Add("MainItemParent", MainItemParent)
        .Add("Title", Title)
        .Add("CollectionClaimButtonView", CollectionClaimButtonView)
        .Add("ScrollRect", ScrollRect);
}
}
