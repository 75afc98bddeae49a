#pragma once

#include "engine/base/Subscription.h"
#include "engine/input/PointerTracker.h"

#include <map>

namespace Vasker::Engine
{
class FrameLoop;
class IDisplay;
class Input;
struct Pointer;

/// Turns the mouse and the fingers into calls of the handlers in PointerEventData.h, in each frame's PointerEvents
/// phase. To pass an event on to another node, see SendPointerEvent.
class PointerEvents
{
public:
    PointerEvents(FrameLoop& frames, const Input& input, const IDisplay& display, Renderer& renderer);

    /// Replaces what `hits` held by everything under the event's pointer, topmost first.
    void CollectHitsOf(const PointerEventData& event, std::vector<Ref<Node>>& hits) const;

    bool IsDragging(int pointerId) const;

    /// Ends a press as a drag would, though it may still become one. During OnPotentialDrag, no pointer-down follows.
    void CancelClick(int pointerId);

private:
    void Update();
    /// The pixels that a press may wander before it becomes a drag: the same share of any screen.
    float DragThreshold() const;
    void Follow(const Pointer& pointer);
    void FollowFreeMouse();
    PointerTracker& TrackerOf(int pointerId);

    const FrameLoop& _frames;
    const Input& _input;
    const IDisplay& _display;
    Renderer& _renderer;
    std::map<int, PointerTracker> _trackers;
    Subscription _updating;
};
}
