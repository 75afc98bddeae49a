/*
 * Registers the clip and gives its node the rectangle that it clips to.
 */
#include "engine/ui/RectClip.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<RectClip> Registration;
}

void RectClip::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}
}
