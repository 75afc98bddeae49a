#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollMotion.h"

#include <array>

namespace Vasker::Engine
{
/// Moves a content rectangle behind a viewport, by drags, flings and the wheel, in real time. It clips nothing itself,
/// and is only dragged where some graphic or collider at or under its node is hit.
///
/// | content              | a rectangle under the viewport                                       |
/// | viewport             | the node's own rectangle unless it says otherwise                    |
/// | horizontal, vertical | the axes it moves along; none unless it says so                      |
/// | elastic              | gives way at the ends and springs back, unless it says otherwise     |
///
/// Content that fits does not move: its pivot says where in the viewport it lies.
class ScrollRect : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    const Ref<RectTransform>& Content() const { return _content; }
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : Transform().Rectangle(); }

    /// 0 shows the content's left or bottom end and 1 the other; 0 for content that fits. Both bring the layout up to
    /// date first, and setting it stops the movement along that axis.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);

    /// Canvas units a second, positive while the normalised position grows.
    float Velocity(Axis axis) const { return StateOf(axis).Velocity; }
    void StopMovement();

    /// Makes it glide to that normalised position whenever it is not dragged, instead of coasting freely.
    void SetRestingPosition(Axis axis, std::optional<float> position) { StateOf(axis).RestingPosition = position; }

    /// A drag has ended, and Velocity is that of its fling.
    Observable<> Released() const { return _released.AsObservable(); }

    // Public, so that a scroll view can hand a drag to the one around it. One that does not run takes no notice.

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// A horizontal view leaves the wheel to a scroll view around it, if there is one.
    void OnScroll(const PointerEventData& event) override;

protected:
    // An override of any of these calls it too.

    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct AxisState
    {
        bool IsEnabled = false;
        float Velocity = 0;
        std::optional<float> RestingPosition;
    };

    /// Where the content stands along one axis, in its parent's space.
    struct Placement
    {
        /// From the content's left or bottom edge to the viewport's.
        float Offset = 0;
        ScrollRange Range;
        float ViewLength = 0;
    };

    AxisState& StateOf(Axis axis) { return _axes[static_cast<std::size_t>(axis)]; }
    const AxisState& StateOf(Axis axis) const { return _axes[static_cast<std::size_t>(axis)]; }
    bool CanScroll(Axis axis) const;
    Placement PlacementAlong(Axis axis) const;
    void Shift(Axis axis, float distance);
    Vector2 ScrollFor(const PointerEventData& event, Vector2 pixels) const;
    void EndDrag(Vector2 velocity);
    void Step();
    void StepAlong(Axis axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _isElastic = true;
    std::array<AxisState, 2> _axes;

    std::optional<int> _draggingPointer;

    /// Content that is out of place when it is first seen is put right without a movement.
    bool _hasBeenSeen = false;
    Subject<> _released;
};
}
