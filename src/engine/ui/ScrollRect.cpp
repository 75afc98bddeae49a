/*
 * Scrolls content by moving its anchored position. No offset is stored: the drag and wheel
 * handlers and the frame step each measure it with PlacementAlong, work out a new one and hand the
 * difference to Shift. Between frames the view keeps a velocity for each axis and the pointer that
 * drags it. A drag clears the velocities, EndDrag sets them from the fling, and Step then runs
 * them down or glides to a resting position.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/input/PointerDelivery.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutSystem.h"

#include <cmath>

namespace Vasker::Engine
{
namespace
{
const Registered<ScrollRect> Registration;

// Canvas units, and those a second.
constexpr float WheelStep = 160;
constexpr float SlowestFling = 120;
constexpr float FastestFling = 9000;

/// A press on content that moves faster than this is meant to stop it, not to click what happens to pass by.
constexpr float CatchingSpeed = 200;

/// Less than this is a rounding error.
constexpr float Tolerance = 0.01f;

/// From the space of `node` to that of `ancestor`. It leaves the world out of it, where either may have a scale of 0.
Affine SpaceChange(const Node* node, const Node* ancestor)
{
    if (!node || node == ancestor)
        return {};
    return SpaceChange(node->Parent(), ancestor) *
           Affine::From(node->LocalPosition(), node->LocalRotation(), node->LocalScale());
}
}

float ScrollRect::NormalizedPosition(Axis axis) const
{
    CurrentEngine().Layout().RebuildAll();
    const Placement placement = PlacementAlong(axis);
    return DivideOrZero(placement.Offset - placement.Range.Min, placement.Range.Length());
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position)
{
    CurrentEngine().Layout().RebuildAll();
    const Placement placement = PlacementAlong(axis);
    // Otherwise the next step would carry an old fling on from the new place. A resting position,
    // if set, still pulls from there.
    StateOf(axis).Velocity = 0;
    Shift(axis, std::lerp(placement.Range.Min, placement.Range.Max, position) - placement.Offset);
}

void ScrollRect::StopMovement()
{
    for (AxisState& state : _axes)
        state.Velocity = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEventData& event)
{
    // Has to look at the speeds before StopMovement clears them.
    const auto isFast = [](const AxisState& state) { return std::abs(state.Velocity) > CatchingSpeed; };
    if (_draggingPointer || std::ranges::any_of(_axes, isFast))
        CurrentEngine().Pointers().CancelClick(event.PointerId);
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event)
{
    if (!IsRunning() || _draggingPointer)
        return;
    _draggingPointer = event.PointerId;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& event)
{
    if (_draggingPointer != event.PointerId)
        return;

    for (const Axis axis : BothAxes)
    {
        if (!CanScroll(axis))
            continue;
        const Placement placement = PlacementAlong(axis);
        ScrollMotion motion{placement.Offset};
        // A reach of 0 makes Stretch return 0, which holds a view that is not elastic at its ends.
        motion.Pull(Along(axis, ScrollFor(event, event.Delta)), placement.Range, _isElastic ? placement.ViewLength : 0);
        Shift(axis, motion.Offset - placement.Offset);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& event)
{
    if (_draggingPointer == event.PointerId)
        EndDrag(event.IsCancelled ? Vector2{} : ScrollFor(event, event.Velocity));
}

void ScrollRect::OnScroll(const PointerEventData& event)
{
    const Axis axis = StateOf(Axis::Vertical).IsEnabled ? Axis::Vertical : Axis::Horizontal;
    if (Node* outer = NearestWith<IScrollHandler>(HostObject().Parent()); outer && axis == Axis::Horizontal)
    {
        SendPointerEvent(outer, &IScrollHandler::OnScroll, event);
        return;
    }
    // Where a resting position is set, Step would pull the content straight back.
    if (!IsRunning() || !CanScroll(axis) || StateOf(axis).RestingPosition)
        return;

    // Turning the wheel away leads back to the top, or to the left.
    const float distance = event.WheelNotches * (axis == Axis::Vertical ? WheelStep : -WheelStep);
    const Placement placement = PlacementAlong(axis);
    StopMovement();
    // The wheel stops at the ends even in an elastic view: at 350 of 400, a step of 160 moves by
    // 50.
    Shift(axis, placement.Range.Clamp(placement.Offset + distance) - placement.Offset);
}

void ScrollRect::DeclareFields(FieldList& fields)
{
    fields.Add("content", _content)
        .Add("viewport", _viewport)
        .Add("horizontal", StateOf(Axis::Horizontal).IsEnabled)
        .Add("vertical", StateOf(Axis::Vertical).IsEnabled)
        .Add("elastic", _isElastic);
}

void ScrollRect::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}

void ScrollRect::OnEnable()
{
    _hasBeenSeen = false;
    // After the layout itself, so that the content has the size it will be drawn at.
    CurrentEngine().Frames().On(FramePhase::Layout, [this] { Step(); }).AddTo(WhileRunning());
}

void ScrollRect::OnDisable()
{
    _draggingPointer.reset();
    StopMovement();
}

bool ScrollRect::CanScroll(Axis axis) const
{
    return StateOf(axis).IsEnabled && PlacementAlong(axis).Range.Length() > 0;
}

ScrollRect::Placement ScrollRect::PlacementAlong(Axis axis) const
{
    if (!_content)
        return {};

    const Node* parent = _content->Transform().Parent();
    const Ref<RectTransform> viewport = Viewport();
    // Both rectangles are brought into the space of the content's parent, so that they can be
    // compared.
    const Rect content = SpaceChange(&_content->Transform(), parent).Apply(_content->LocalRect());
    const Rect view = SpaceChange(parent, &viewport->Transform()).Inverse().Apply(viewport->LocalRect());

    // Content of 1000 in a view of 600 can move by 400. Content of 200 overflows by -400, and a
    // pivot of 0.5 fixes its offset at -200, in the middle.
    const float overflow = Along(axis, content.Size() - view.Size());
    const float fitted = overflow * Along(axis, _content->Pivot());
    return {.Offset = Along(axis, view.Min - content.Min),
            .Range = overflow > Tolerance ? ScrollRange{0, overflow} : ScrollRange{fitted, fitted},
            .ViewLength = Along(axis, view.Size())};
}

void ScrollRect::Shift(Axis axis, float distance)
{
    if (std::abs(distance) < Tolerance)
        return;
    Vector2 position = _content->AnchoredPosition();
    // A growing offset moves the content towards the left or bottom.
    Along(axis, position) -= distance;
    _content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::ScrollFor(const PointerEventData& event, Vector2 pixels) const
{
    const Node* parent = _content ? _content->Transform().Parent() : nullptr;
    // Negated, because content that follows the finger to the right lowers the offset. Screen
    // pixels go through the world into the parent's space.
    return parent ? -(parent->LocalToWorld().Inverse() * event.ScreenToWorld).ApplyToVector(pixels) : Vector2{};
}

void ScrollRect::EndDrag(Vector2 velocity)
{
    _draggingPointer.reset();
    for (const Axis axis : BothAxes)
    {
        const Placement placement = PlacementAlong(axis);
        const float speed = Along(axis, velocity);
        // Past an end, a fling away from the range is dropped: 30 beyond the upper end, a speed of
        // 500 gives a positive product and is refused, while -500 goes through.
        const bool leadsFurtherOut = speed * (placement.Offset - placement.Range.Clamp(placement.Offset)) > 0;
        if (CanScroll(axis) && std::abs(speed) >= SlowestFling && !leadsFurtherOut)
            StateOf(axis).Velocity = std::clamp(speed, -FastestFling, FastestFling);
    }
    // Comes last, so that listeners find the drag over and the velocities of the fling in place.
    _released.OnNext();
}

void ScrollRect::Step()
{
    // A drag that another view was handing on gets no end when that view goes.
    if (_draggingPointer && !CurrentEngine().Pointers().IsDragging(*_draggingPointer))
        EndDrag({});

    for (const Axis axis : BothAxes)
    {
        if (StateOf(axis).IsEnabled && !_draggingPointer)
            StepAlong(axis);
    }
    // Set after both axes, so that the first step puts either of them right at once, without a
    // bounce.
    _hasBeenSeen = true;
}

void ScrollRect::StepAlong(Axis axis)
{
    AxisState& state = StateOf(axis);
    // Measured anew each frame, since the layout may have resized the content or the viewport.
    const Placement placement = PlacementAlong(axis);
    const float time = CurrentEngine().Frames().DeltaTime(TimeKind::Real);

    ScrollMotion motion{placement.Offset, state.Velocity};
    if (state.RestingPosition)
        motion.Approach(time, std::lerp(placement.Range.Min, placement.Range.Max, *state.RestingPosition));
    else
        motion.Coast(time, placement.Range, _isElastic && _hasBeenSeen);

    state.Velocity = motion.Velocity;
    Shift(axis, motion.Offset - placement.Offset);
}
}
