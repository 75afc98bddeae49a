/*
 * Registers the collection screen's view and declares its root, the one reference that this class
 * holds.
 */
#include "lobby/navigation/screens/LobbyCollectionScreenView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyCollectionScreenView> Registration;
}

void LobbyCollectionScreenView::DeclareFields(FieldList& fields)
{
    fields.Add("Root", _root);
}
}
