/*
 * Registers the hole's component and binds its circle and its decor under their field names.
 */
#include "tutorials/overlay/TutorialMask.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Tutorials
{
namespace
{
const Registered<TutorialMask> Registration;
}

void TutorialMask::DeclareFields(FieldList& fields)
{
    fields.Add("MaskCircle", MaskCircle).Add("VisibleDecor", VisibleDecor);
}
}
