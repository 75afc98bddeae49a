/*
 * Registers the magnet's component and declares its points as a scene field.
 */
#include "episode/boosters/MagnetHud.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<MagnetHud> Registration;
}

void MagnetHud::DeclareFields(FieldList& fields)
{
    fields.Add("Points", Points);
}
}
