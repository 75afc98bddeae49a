/*
 * Registers the scroll view's component and links its references to their names in the field list.
 */
#include "lobby/navigation/screens/CollectionScrollSnapView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<CollectionScrollSnapView> Registration;
}

void CollectionScrollSnapView::DeclareFields(FieldList& fields)
{
    // Each must be set, as the getters dereference them.
    fields.Add("PanelsContentRoot", _panelsContentRoot)
        .Add("ScrollSnap", _scrollSnap)
        .Add("SelectedPanelText", _selectedPanelText);
}
}
