/*
 * Places a box collider over a box given in world coordinates; a null collider only logs a
 * warning.
 */
#include "core/extensions/Collider2DExtensions.h"

#include "engine/base/Log.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/scene/Node.h"

namespace Vasker::Core::inline Collider2DExtensions
{
void SetBounds(const Ref<BoxCollider2D>& collider, const Bounds& targetBounds)
{
    if (!collider)
        return Log::Warning("BoxCollider2D is null.");

    // The offset is local to the node, so the world centre has to be converted first.
    collider->SetOffset(collider->Transform().InverseTransformPoint(Vector2{targetBounds.Center}));
    collider->SetSize(Vector2{targetBounds.Size()});
}
}
