/*
 * Places a speech bubble at a point, then shifts it just far enough to keep its body on the
 * screen.
 */
#include "lobby/map/BubbleView.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutSystem.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<BubbleView> Registration;

/// The shortest move that brings `box` into `room`.
Vector2 MoveInto(const Rect& room, const Rect& box)
{
    Vector2 move{};
    for (const Axis axis : BothAxes)
    {
        // With a room from 0 to 100, a box from 90 to 120 moves by -20. A box too large for the
        // room on both sides is aligned to its minimum edge.
        if (Along(axis, box.Min) < Along(axis, room.Min))
            Along(axis, move) = Along(axis, room.Min - box.Min);
        else if (Along(axis, box.Max) > Along(axis, room.Max))
            Along(axis, move) = Along(axis, room.Max - box.Max);
    }
    return move;
}
}

void BubbleView::PointAt(Vector2 point, Side side, const RectTransform& screen)
{
    const Vector2 offset = _body->AnchoredPosition();
    // Takes the size of the offset without its sign, so the side chosen by an earlier call doesn't
    // matter.
    _body->SetAnchoredPosition({side == Side::Right ? std::abs(offset.x) : -std::abs(offset.x), offset.y});
    Transform().SetPosition(point);
    // The body's rectangle must fit the current text and place before it is measured below.
    CurrentEngine().Layout().RebuildAll();

    const Rect& whole = screen.LocalRect();
    const Rect room{whole.Min + Vector2{_margins.x, _margins.y}, whole.Max - Vector2{_margins.z, _margins.w}};
    // The room is brought from the screen's local space into world space, where the body is
    // measured.
    Transform().SetPosition(point + MoveInto(screen.Transform().LocalToWorld().Apply(room), _body->WorldRect()));
}

void BubbleView::DeclareFields(FieldList& fields)
{
    fields.Add("Text", _text).Add("Body", _body).Add("margins", _margins);
}
}
