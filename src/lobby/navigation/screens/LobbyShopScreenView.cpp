/*
 * Registers the shop screen's component and names the field that Root dereferences.
 */
#include "lobby/navigation/screens/LobbyShopScreenView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyShopScreenView> Registration;
}

void LobbyShopScreenView::DeclareFields(FieldList& fields)
{
    fields.Add("Root", _root);
}
}
