#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
class Node;

/// What is known of one pointer at one of its events. Positions are screen pixels, with y pointing up.
struct PointerEventData
{
    /// Tells apart the pointers that are down together.
    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;

    /// The way it has come since the last frame; at the beginning of a drag, since the press.
    Vector2 Delta;

    /// Pixels a second over the last moments of a press.
    Vector2 Velocity;

    /// Notches of the wheel, positive away from the player.
    float WheelNotches = 0;

    /// The topmost node under the pointer: at the press for as long as that lasts, otherwise now. May be empty.
    Ref<Node> Target;

    /// How Target is seen: from screen pixels to the world of the camera or canvas through which it was pressed.
    Affine ScreenToWorld;

    /// The press ends without the player's letting go: the game lost focus, or a drag took it over.
    bool IsCancelled = false;
};

// A running component with one of these interfaces gets that event, if its node is the nearest with such a component
// at or above the topmost hit. All such components of that node get it.

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Ends every press, wherever the pointer is by then.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Follows the pointer-up of a press that began and ended on the same handler, however far it went in between, unless
/// it became a drag.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Goes to every node at or above the topmost hit, not only to the nearest. A finger enters as it lands and exits as
/// it lifts. A drag is over nothing, and neither is a press that began on no such node.
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// Decides which node a press can drag. The next three interfaces count only on that node.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    /// In each frame in which the pointer moves, from the one in which the drag begins.
    virtual void OnDrag(const PointerEventData& event) = 0;
};

/// A press has begun that may become a drag.
class IPotentialDragHandler
{
public:
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

/// The wheel has turned.
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};
}
