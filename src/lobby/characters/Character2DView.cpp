/*
 * Registers the character view's type and declares the names of its fields, with the character's
 * data nested as a group of its own.
 */
#include "lobby/characters/Character2DView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<Character2DView> Registration;
}

void CharacterData::DeclareFields(FieldList& fields)
{
    fields.Add("CharacterID", CharacterID);
}

void Character2DView::DeclareFields(FieldList& fields)
{
    fields.Add("CharacterData", CharacterData).Add("Animator", Animator);
}
}
