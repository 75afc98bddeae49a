/*
 * Registers the mask as a component type and declares its two switches as fields.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<Mask> Registration;
}

void Mask::DeclareFields(FieldList& fields)
{
    fields.Add("inverse", _isInverse).Add("showGraphic", _showsGraphic);
}
}
