#include "lobby/chapters/SeasonLobbyPanelView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<SeasonPlayButtonView> ButtonRegistration;
const Registered<SeasonLobbyPanelView> PanelRegistration;
}

void SeasonPlayButtonView::DeclareFields(FieldList& fields)
{
    fields.Add("ButtonPlay", ButtonPlay)
        .Add("TextLevelProgress", TextLevelProgress)
        .Add("TextChapter", TextChapter)
        .Add("ActiveContent", ActiveContent)
        .Add("LockedContent", LockedContent)
        .Add("StandardContent", StandardContent)
        .Add("SpriteLocked", SpriteLocked)
        .Add("SpriteStandard", SpriteStandard)
        .Add("ImageButton", ImageButton);
}

void SeasonLobbyPanelView::DeclareFields(FieldList& fields)
{
    fields.Add("SeasonId", _seasonId)
        .Add("ButtonView", _buttonView)
        .Add("TextLevelProgress", _textLevelProgress)
        .Add("BadgeNewJourney", _badgeNewJourney);
}
}
