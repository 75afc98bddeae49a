/*
 * Registers the tab view and declares its scene references by name. The accessors dereference them
 * unchecked, so all six must be filled.
 */
#include "lobby/navigation/tabs/LobbyTabView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyTabView> Registration;
}

void LobbyTabView::DeclareFields(FieldList& fields)
{
    fields.Add("OnImage", _onImage)
        .Add("OffImage", _offImage)
        .Add("Icon", _icon)
        .Add("Button", _button)
        .Add("TextName", _textName)
        .Add("AlertPoint", _alertPoint);
}
}
