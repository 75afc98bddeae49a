/*
 * Registers the home screen's view and declares its references, the root and the seasons' panels.
 */
#include "lobby/navigation/screens/LobbyHomeScreenView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyHomeScreenView> Registration;
}

void LobbyHomeScreenView::DeclareFields(FieldList& fields)
{
    fields.Add("Root", _root).Add("SeasonsPanels", _seasonsPanels);
}
}
