#pragma once

#include "core/Prelude.h"
#include "engine/base/Bounds.h"
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
class BoxCollider2D;
}

namespace Vasker::Core
{
inline namespace Collider2DExtensions
{
/// Centres the collider on a box of the world. It takes the box's size as it is, whatever the node's scale.
void SetBounds(const Ref<BoxCollider2D>& collider, const Bounds& targetBounds);
}
}
