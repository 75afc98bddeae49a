/*
 * Hangs a ring on a view and cancels out the view's scale, at once and then in each LateUpdate.
 */
#include "episode/hints/CircleHintView.h"

#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace Vasker::Episode
{
namespace
{
const Registered<CircleHintView> Registration;
}

void CircleHintView::Surround(Node& view, Vector2 offset)
{
    Transform().SetParent(&view, Keep::LocalPlacement);
    Transform().SetLocalPosition(Vector3{offset, 0});
    KeepSize();
}

void CircleHintView::KeepSize()
{
    // Under a view scaled to 0.5 the ring's scale is doubled. A view at zero gives zero, not a
    // division by zero.
    if (const Node* view = Transform().Parent())
        Transform().SetLocalScale(_worldScale * DivideOrZero(1, std::abs(view->WorldScale().x)));
}
}
