/*
 * Registers the panel view's type, and declares under which names its fields are filled.
 */
#include "lobby/chapters/SeasonLobbyPanelView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<SeasonLobbyPanelView> Registration;
}

void SeasonLobbyPanelView::DeclareFields(FieldList& fields)
{
    // The names are separate from the members', so renaming a member leaves them as they are.
    fields.Add("SeasonId", _seasonId)
        .Add("ButtonView", _buttonView)
        .Add("TextLevelProgress", _textLevelProgress)
        .Add("BadgeNewJourney", _badgeNewJourney);
}
}
