/*
 * Decides whether a screen point hits one item of the draw order, testing the item's clip first,
 * then its box, then the masks around it. The point is taken back from the screen into the space
 * of each box or mask shape, so turned and skewed ones are tested exactly. Nothing is kept between
 * calls.
 */
#include "engine/render/HitTest.h"

#include "engine/render/BoxCollider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
bool Contains(const Rect& box, const Affine& toScreen, Vector2 point)
{
    return !box.IsEmpty() && toScreen.IsInvertible() && box.Contains(toScreen.Inverse().Apply(point));
}

bool Covers(const DrawOrder::Shape& shape, Vector2 point)
{
    // Three corners fix the map: (0, 0) of the unit square goes to the lower left, (1, 0) to the
    // lower right and (0, 1) to the upper left.
    const auto& [origin, right, opposite, up] = shape.Corners;
    const Affine unitToScreen =
        shape.ToScreen * Affine{right.Position - origin.Position, up.Position - origin.Position, origin.Position};
    if (!Contains({{0, 0}, {1, 1}}, unitToScreen, point))
        return false;

    const Affine unitToUv{right.Uv - origin.Uv, up.Uv - origin.Uv, origin.Uv};
    return !shape.Source || shape.Source->Covers(unitToUv.Apply(unitToScreen.Inverse().Apply(point)));
}

bool PassesMasks(DrawOrder& order, int mask, Vector2 point)
{
    for (; mask != DrawOrder::NoMask; mask = order.OuterMask(mask))
    {
        const auto covers = [point](const DrawOrder::Shape& shape) { return Covers(shape, point); };
        // A plain mask rejects a point that none of its shapes covers, an inverse one a point that
        // some shape covers. In both cases the two sides are equal.
        if (std::ranges::any_of(order.ShapesOf(mask), covers) == order.IsInverse(mask))
            return false;
    }
    return true;
}

/// A box that takes pointers, in its node's own space.
struct Target
{
    Node& Owner;
    Rect Box;
};

std::optional<Target> TargetOf(const DrawOrder::Item& item)
{
    if (const auto* collider = std::get_if<const BoxCollider2D*>(&item.Subject))
        return Target{(*collider)->HostObject(), (*collider)->LocalBounds()};

    Graphic* const* graphic = std::get_if<Graphic*>(&item.Subject);
    // An inverse mask on the graphic itself makes it a hole, which lets pointers through.
    const bool isHole = item.OwnMask && item.OwnMask->IsInverse();
    if (graphic && item.HasRaycaster && (*graphic)->IsRaycastTarget() && !isHole)
        return Target{(*graphic)->HostObject(), (*graphic)->Rectangle().LocalRect()};
    return std::nullopt;
}
}

Node* HitTest(DrawOrder& order, const DrawOrder::Item& item, Vector2 screenPoint)
{
    const DrawOrder::Context& context = order.ContextOf(item);
    if (!context.BlocksRaycasts || context.Clip.IsEmpty() || !context.Clip.Contains(screenPoint))
        return nullptr;

    const std::optional<Target> target = TargetOf(item);
    const bool isHit = target &&
                       Contains(target->Box, context.WorldToScreen * target->Owner.LocalToWorld(), screenPoint) &&
                       PassesMasks(order, item.InnerMask, screenPoint);
    return isHit ? &target->Owner : nullptr;
}
}
