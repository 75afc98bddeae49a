/*
 * Registers the tab bar's root component and names the node that TabsGroup dereferences.
 */
#include "lobby/navigation/tabs/LobbyTabsContainerView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyTabsContainerView> Registration;
}

void LobbyTabsContainerView::DeclareFields(FieldList& fields)
{
    fields.Add("TabsGroup", _tabsGroup);
}
}
