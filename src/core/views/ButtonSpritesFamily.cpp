/*
 * Registers both the family and its default, and names the sprite fields. The default inherits the
 * list, so a colour added here reaches both.
 */
#include "core/views/ButtonSpritesFamily.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ButtonSpritesFamily> Registration;
const Registered<ButtonSpritesFamilyDefault> DefaultRegistration;
}

void ButtonSpritesFamily::DeclareFields(FieldList& fields)
{
    fields.Add("Green", Green).Add("GreenPale", GreenPale).Add("Orange", Orange).Add("Blue", Blue).Add("Gray", Gray);
}
}
