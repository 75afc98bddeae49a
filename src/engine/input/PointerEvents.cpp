/*
 * Once in each frame's PointerEvents phase, passes what Input reports to one PointerTracker per
 * pointer id. A pointer in the list goes through press, hold and release; a mouse that is not in
 * it only hovers and turns its wheel. Trackers are made on first use. A finger's goes when it
 * lifts, while the mouse's stays, since it remembers which nodes the mouse is over.
 */
#include "engine/input/PointerEvents.h"

#include "engine/async/FrameLoop.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Of the screen's shorter side: about a millimetre and a half on a phone.
constexpr float DragThresholdShare = 1.0f / 45;
}

PointerEvents::PointerEvents(FrameLoop& frames, const Input& input, const IDisplay& display, Renderer& renderer)
    : _frames{frames}, _input{input}, _display{display}, _renderer{renderer},
      _updating{frames.On(FramePhase::PointerEvents, [this] { Update(); })}
{
}

void PointerEvents::CollectHitsOf(const PointerEventData& event, std::vector<Ref<Node>>& hits) const
{
    _renderer.CollectNodesAt(event.Position, hits);
}

float PointerEvents::DragThreshold() const
{
    // A screen of 1080 by 2340 pixels gives 1080 / 45 = 24, whichever way it is turned.
    return static_cast<float>(std::min(_display.Size().x, _display.Size().y)) * DragThresholdShare;
}

bool PointerEvents::IsDragging(int pointerId) const
{
    const auto found = _trackers.find(pointerId);
    return found != _trackers.end() && found->second.IsDragging();
}

void PointerEvents::CancelClick(int pointerId)
{
    if (const auto found = _trackers.find(pointerId); found != _trackers.end())
        found->second.CancelClick();
}

void PointerEvents::Update()
{
    if (std::ranges::none_of(_input.Pointers(), &Pointer::IsMouse))
        FollowFreeMouse();
    for (const Pointer& pointer : _input.Pointers())
        Follow(pointer);
}

void PointerEvents::Follow(const Pointer& pointer)
{
    PointerTracker& tracker = TrackerOf(pointer.Id);
    if (pointer.WentDown)
        tracker.Press(pointer.Position);
    else
        tracker.Hold(pointer.Position, Seconds{_frames.DeltaTime(TimeKind::Real)}, DragThreshold());

    if (!pointer.WentUp)
        return;
    // A pointer that goes down and up within one frame gets here straight from Press, without a
    // Hold.
    tracker.Release(pointer.IsCancelled);
    if (!pointer.IsMouse())
        _trackers.erase(pointer.Id);
}

void PointerEvents::FollowFreeMouse()
{
    PointerTracker& mouse = TrackerOf(MousePointer);
    // With a finger as the primary pointer, the mouse points at nothing, and what it had entered
    // gets its exit.
    if (_input.Primary().IsMouse())
        mouse.Hover(_input.Primary().Position);
    else
        mouse.Leave();

    if (_input.WheelAxis() != 0)
        mouse.TurnWheel(_input.WheelAxis() / Input::WheelPerNotch);
}

PointerTracker& PointerEvents::TrackerOf(int pointerId)
{
    return _trackers.try_emplace(pointerId, _renderer, pointerId).first->second;
}
}
