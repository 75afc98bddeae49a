#pragma once

#include "engine/render/DrawOrder.h"

namespace Vasker::Engine
{
/// The item's node if a pointer at that pixel hits the item, else null. `order` must be fresh.
Node* HitTest(DrawOrder& order, const DrawOrder::Item& item, Vector2 screenPoint);
}
