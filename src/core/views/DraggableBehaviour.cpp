/*
 * Registers the component and ends its three streams when it is destroyed.
 */
#include "core/views/DraggableBehaviour.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<DraggableBehaviour> Registration;
}

void DraggableBehaviour::OnDestroy()
{
    _pointerDown.Dispose();
    _drag.Dispose();
    _endDrag.Dispose();
}
}
