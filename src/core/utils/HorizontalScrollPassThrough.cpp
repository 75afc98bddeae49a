/*
 * Decides at the start of a drag whether this scroll view or the one around it gets it, and keeps
 * to that until the drag ends. OnBeginDrag notes the pointers that go to the parent in
 * _routeToParent, OnDrag looks them up, and OnEndDrag removes them.
 */
#include "core/utils/HorizontalScrollPassThrough.h"

#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace Vasker::Core
{
namespace
{
const Registered<HorizontalScrollPassThrough> Registration;
}

void HorizontalScrollPassThrough::OnPotentialDrag(const PointerEventData& event)
{
    ScrollRect::OnPotentialDrag(event);
    // The direction is not known yet, so both views prepare. A route left from an earlier drag of
    // this pointer is dropped.
    _routeToParent.erase(event.PointerId);
    SendToParent(&ScrollRect::OnPotentialDrag, event);
}

void HorizontalScrollPassThrough::OnBeginDrag(const PointerEventData& event)
{
    // A delta of (3, -8) goes to the parent, and a tie such as (5, 5) stays here.
    if (std::abs(event.Delta.x) < std::abs(event.Delta.y))
    {
        _routeToParent.insert(event.PointerId);
        SendToParent(&ScrollRect::OnBeginDrag, event);
    }
    else
        ScrollRect::OnBeginDrag(event);
}

void HorizontalScrollPassThrough::OnDrag(const PointerEventData& event)
{
    if (_routeToParent.contains(event.PointerId))
        SendToParent(&ScrollRect::OnDrag, event);
    else
        ScrollRect::OnDrag(event);
}

void HorizontalScrollPassThrough::OnEndDrag(const PointerEventData& event)
{
    if (_routeToParent.erase(event.PointerId) > 0)
        SendToParent(&ScrollRect::OnEndDrag, event);
    else
        ScrollRect::OnEndDrag(event);
}

void HorizontalScrollPassThrough::SendToParent(void (ScrollRect::*handler)(const PointerEventData&),
                                               const PointerEventData& event) const
{
    // The search starts at the parent node, as this component is a ScrollRect itself. With no
    // outer one the event is dropped.
    const Node* parent = HostObject().Parent();
    if (const Ref<ScrollRect> outer = parent ? parent->GetComponentInParent<ScrollRect>() : nullptr)
        std::invoke(handler, *outer, event);
}
}
