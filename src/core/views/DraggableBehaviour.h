/*
 * Passes pointer events from the engine's handler interfaces into three subjects, one for each
 * kind of event, which others subscribe to through IDraggableBehaviour. The scope inherited from
 * DisposableBehaviour can hold those subscriptions.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Core
{
// The reading side alone: its user can watch the drag but gets no means to raise events.
class IDraggableBehaviour
{
public:
    virtual ~IDraggableBehaviour() = default;

    virtual Observable<PointerEventData> PointerDown() const = 0;
    virtual Observable<PointerEventData> Drag() const = 0;
    virtual Observable<PointerEventData> EndDrag() const = 0;
};

/// Turns the presses and drags of its node into streams. It moves nothing itself.
class DraggableBehaviour : public DisposableBehaviour,
                           public IDraggableBehaviour,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IEndDragHandler
{
public:
    // Handed out as Observable, so that callers are not given the subjects to push into.
    Observable<PointerEventData> PointerDown() const override { return _pointerDown.AsObservable(); }
    Observable<PointerEventData> Drag() const override { return _drag.AsObservable(); }
    Observable<PointerEventData> EndDrag() const override { return _endDrag.AsObservable(); }

protected:
    /// An override calls it too.
    void OnDestroy() override;

private:
    // Private here, yet still callable through the handler interfaces.
    void OnPointerDown(const PointerEventData& event) override { _pointerDown.OnNext(event); }
    void OnDrag(const PointerEventData& event) override { _drag.OnNext(event); }
    void OnEndDrag(const PointerEventData& event) override { _endDrag.OnNext(event); }

    Subject<PointerEventData> _pointerDown;
    Subject<PointerEventData> _drag;
    Subject<PointerEventData> _endDrag;
};
}
