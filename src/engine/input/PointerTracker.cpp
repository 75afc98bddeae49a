/*
 * Turns the positions of one pointer into calls of the handlers on the nodes beneath it. Press
 * chooses the nodes for the rest of the press, Hold moves it along and may turn it into a drag,
 * and Release ends it and looks anew at what lies under the pointer. `_event` carries position and
 * target from call to call, `_press` starts afresh with each press, and `_entered` lists the nodes
 * that still have an exit to come. Handlers can call back into CancelClick, so the order of state
 * changes and sends matters throughout.
 */
#include "engine/input/PointerTracker.h"

#include "engine/device/InputSource.h"
#include "engine/input/PointerDelivery.h"
#include "engine/render/Renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Vasker::Engine
{
namespace
{
bool IsActive(const Ref<Node>& node)
{
    return node && node->IsActiveInHierarchy();
}
}

PointerTracker::PointerTracker(Renderer& renderer, int pointerId) : _renderer{renderer}, _event{.PointerId = pointerId}
{
}

void PointerTracker::Hover(Vector2 position)
{
    if (position == _event.Position && std::ranges::all_of(_entered, IsActive))
        return;
    _event.Delta = position - std::exchange(_event.Position, position);
    Aim();
}

void PointerTracker::TurnWheel(float notches)
{
    Aim();
    // A copy, so that the notches don't stay in `_event` and turn up in later events.
    PointerEventData event = _event;
    event.WheelNotches = notches;
    SendPointerEvent(NearestWith<IScrollHandler>(event.Target.Get()), &IScrollHandler::OnScroll, event);
}

void PointerTracker::Press(Vector2 position)
{
    _event = {.PointerId = _event.PointerId, .Position = position, .PressPosition = position};
    Aim();

    Node* target = _event.Target.Get();
    const Ref<Node> downNode = NearestWith<IPointerDownHandler>(target);
    // Replaces the whole state, which also clears the speed and flags of the last press.
    // `_entered` is up to date here because Aim has just run.
    _press = {.DragNode = NearestWith<IDragHandler>(target), .ReportsCrossings = !_entered.empty()};
    SendPointerEvent(_press.DragNode, &IPotentialDragHandler::OnPotentialDrag, _event);
    // OnPotentialDrag may have called CancelClick. DragNode stays, so the press can still become a
    // drag.
    if (_press.IsClickCancelled)
        return;

    // Set only after OnPotentialDrag: a CancelClick from there finds no UpNode, and so sends no
    // pointer-up for a pointer-down that never came.
    _press.UpNode = NearestWith<IPointerUpHandler>(target);
    _press.ClickNode = NearestWith<IPointerClickHandler>(target);
    SendPointerEvent(downNode, &IPointerDownHandler::OnPointerDown, _event);
}

void PointerTracker::Hold(Vector2 position, Seconds frameTime, float dragThreshold)
{
    ForgetInactiveNodes();
    _event.Delta = position - std::exchange(_event.Position, position);
    // Has to come before the return below, since the speed also needs the frames without movement
    // to notice a rest.
    _press.Speed.Add(_event.Delta, frameTime);
    _event.Velocity = _press.Speed.Velocity();
    if (_event.Delta == Vector2{})
        return;

    RefreshView();
    // Measured straight from the press, not along the path: a finger that circles within the
    // threshold never starts a drag.
    if (!_press.IsDragging && _press.DragNode && glm::distance(position, _event.PressPosition) > dragThreshold)
        BeginDrag(dragThreshold);

    // Not an `else` of the above, so the frame that begins a drag also sends its first OnDrag. If
    // BeginDrag refused, the press goes on reporting crossings.
    if (_press.IsDragging)
        SendPointerEvent(_press.DragNode, &IDragHandler::OnDrag, _event);
    else if (_press.ReportsCrossings)
        MoveOver(_renderer.TopNodeAt(position));
}

void PointerTracker::Release(bool isCancelled)
{
    _event.IsCancelled = isCancelled;
    // Emptied before the call, so a CancelClick from the handler can't send a second pointer-up.
    SendPointerEvent(std::exchange(_press.UpNode, nullptr), &IPointerUpHandler::OnPointerUp, _event);

    // Asked anew, because the pointer may have left, or something may have come in between.
    const Ref<Node> topmost = isCancelled ? nullptr : _renderer.TopNodeAt(_event.Position);
    // Taken out first, so IsDragging() is already false while the end of the drag or the click is
    // handled.
    const PressState press = std::exchange(_press, {});
    if (press.IsDragging)
        SendPointerEvent(press.DragNode, &IEndDragHandler::OnEndDrag, _event);
    else if (NearestWith<IPointerClickHandler>(topmost.Get()) == press.ClickNode.Get())
        SendPointerEvent(press.ClickNode, &IPointerClickHandler::OnPointerClick, _event);

    _event = {.PointerId = _event.PointerId, .Position = _event.Position, .Target = topmost};
    RefreshView();
    MoveOver(_event.PointerId == MousePointer ? topmost : nullptr);
}

void PointerTracker::CancelClick()
{
    _press.IsClickCancelled = true;
    _press.ClickNode = nullptr;
    CancelUp();
}

void PointerTracker::Aim()
{
    // Target and view are set before MoveOver, so that the exits and enters it sends already carry
    // them.
    _event.Target = _renderer.TopNodeAt(_event.Position);
    RefreshView();
    MoveOver(_event.Target);
}

void PointerTracker::RefreshView()
{
    // An inactive target keeps the last view it had, and later events of the press still have one
    // to convert with.
    if (IsActive(_event.Target))
        _event.ScreenToWorld = _renderer.WorldToScreen(*_event.Target).Inverse();
}

void PointerTracker::MoveOver(const Ref<Node>& topmost)
{
    // Exits go out before enters. Between two buttons on one panel, the first gets its exit and
    // the second its enter, while the panel stays entered.
    std::erase_if(_entered, [&](const Ref<Node>& node) {
        const bool isLeft = !node || !topmost || !topmost->IsUnder(*node);
        if (isLeft)
            SendPointerEvent(node, &IPointerExitHandler::OnPointerExit, _event);
        return isLeft;
    });

    for (Node* node = topmost.Get(); node; node = node->Parent())
    {
        // A node with only an exit handler is listed too, or its exit would never be sent.
        const bool cares = node->HasRunning<IPointerEnterHandler>() || node->HasRunning<IPointerExitHandler>();
        if (cares && std::ranges::find(_entered, node, &Ref<Node>::Get) == _entered.end())
            SendPointerEvent(_entered.emplace_back(node), &IPointerEnterHandler::OnPointerEnter, _event);
    }
}

void PointerTracker::ForgetInactiveNodes()
{
    // A node that comes back, from a pool perhaps, is no longer the thing that was pressed.
    for (Ref<Node>* node : {&_press.UpNode, &_press.ClickNode, &_press.DragNode})
    {
        if (!IsActive(*node))
            *node = nullptr;
    }
}

void PointerTracker::BeginDrag(float dragThreshold)
{
    // Something may have covered the place since the press, such as a window or a touch lock.
    if (NearestWith<IDragHandler>(_renderer.TopNodeAt(_event.PressPosition).Get()) != _press.DragNode.Get())
    {
        // Without a DragNode, Hold doesn't ask again at the next move. This press will neither
        // drag nor click.
        _press.DragNode = nullptr;
        CancelClick();
        return;
    }

    _press.IsDragging = true;
    // A node that is itself dragged keeps its pointer-up until Release; any other gets it now, as
    // cancelled.
    if (_press.UpNode != _press.DragNode)
        CancelUp();
    Leave();

    const Vector2 way = _event.Position - _event.PressPosition;
    // With a threshold of 24, a pointer that went 30 pixels to the right gives OnBeginDrag a Delta
    // of 30 and the first OnDrag one of 6.
    _event.Delta = way;
    SendPointerEvent(_press.DragNode, &IBeginDragHandler::OnBeginDrag, _event);

    // What is dragged starts to move from where it is, without a jump to make up for the threshold.
    _event.Delta = way - glm::normalize(way) * dragThreshold;
}

void PointerTracker::CancelUp()
{
    // A copy, since `_event` goes on to serve the rest of the press, which is not itself
    // cancelled.
    PointerEventData event = _event;
    event.IsCancelled = true;
    SendPointerEvent(std::exchange(_press.UpNode, nullptr), &IPointerUpHandler::OnPointerUp, event);
}
}
