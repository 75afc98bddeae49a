/*
 * Registers the play button's type and ties its references to the names they are declared under.
 * The names are plain strings that the compiler does not check against the members.
 */
#include "lobby/chapters/SeasonPlayButtonView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
// Constructed during static initialisation, so no other code has to call for the registration.
const Registered<SeasonPlayButtonView> Registration;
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
}
