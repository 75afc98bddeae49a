#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/VelocityTracker.h"

#include <vector>

namespace Vasker::Engine
{
class Renderer;

/// Follows one pointer over the nodes and sends them its events. Any handler may change or destroy any node.
class PointerTracker
{
public:
    PointerTracker(Renderer& renderer, int pointerId);

    // While it is not pressed

    /// Looks under the pointer only if it has moved, or if what was there has gone.
    void Hover(Vector2 position);
    void TurnWheel(float notches);
    void Press(Vector2 position);

    /// It is no longer over anything.
    void Leave() { MoveOver(nullptr); }

    // While it is pressed

    /// Once a frame. The press becomes a drag when it has gone more than `dragThreshold` pixels.
    void Hold(Vector2 position, Seconds frameTime, float dragThreshold);
    void Release(bool isCancelled);
    void CancelClick();
    bool IsDragging() const { return _press.IsDragging && _press.DragNode; }

private:
    /// The nodes are chosen as the pointer goes down.
    struct PressState
    {
        Ref<Node> UpNode;
        Ref<Node> ClickNode;
        Ref<Node> DragNode;
        bool IsDragging = false;
        bool IsClickCancelled = false;

        /// Only a press on something that cares is worth a look under the pointer at each move.
        bool ReportsCrossings = false;
        VelocityTracker Speed;
    };

    void Aim();
    void RefreshView();
    void MoveOver(const Ref<Node>& topmost);
    void ForgetInactiveNodes();
    void BeginDrag(float dragThreshold);
    void CancelUp();

    Renderer& _renderer;
    PointerEventData _event;
    PressState _press;
    std::vector<Ref<Node>> _entered;
};
}
