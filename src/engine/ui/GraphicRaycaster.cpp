/*
 * Registers the raycaster and gives its node a Canvas if it has none yet.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Vasker::Engine
{
namespace
{
const Registered<GraphicRaycaster> Registration;
}

void GraphicRaycaster::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<Canvas>();
}
}
