/*
 * Turns pointer events into a press depth and a tint. The handlers record which pointer holds the
 * control and whether it is over it, then ShowState works out the look from these. A press sets
 * the depth to 1 at once; on release Rise brings it back to 0 frame by frame. ShowDepth passes the
 * depth on to the face and the tints.
 */
#include "engine/ui/Pressable.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// A control goes down at once and takes this many seconds to come up, so that the quickest tap is seen.
constexpr float RiseTime = 0.12f;

/// Takes pointers and draws nothing, whatever colour it is given along with the graphics around it.
class TouchArea final : public Graphic
{
    void BuildMesh(Mesh&) override {}
};

const Registered<TouchArea> Registration;
}

void Pressable::SetInteractable(bool isInteractable)
{
    _isInteractable = isInteractable;
    ShowState();
}

Ref<Graphic> Pressable::TargetGraphic() const
{
    if (_targetGraphic)
        return _targetGraphic;
    const Ref<Graphic> onFace = _motion.Face() ? _motion.Face()->HostObject().GetComponent<Graphic>() : nullptr;
    return onFace ? onFace : HostObject().GetComponent<Graphic>();
}

void Pressable::SetTargetGraphic(Ref<Graphic> graphic)
{
    // Takes the tint off the old graphic while TargetGraphic still finds it.
    Tint({});
    _targetGraphic = std::move(graphic);
    ShowState();
}

void Pressable::SetTintsTarget(bool tintsTarget)
{
    _tintsTarget = tintsTarget;
    // ShowState does nothing while the control is not running, so the tint is settled here as
    // well.
    Tint({});
    ShowState();
}

void Pressable::DeclareFields(FieldList& fields)
{
    fields.Add("interactable", _isInteractable)
        .Add("targetGraphic", _targetGraphic)
        .Add("normalColor", _colors.Normal)
        .Add("highlightedColor", _colors.Highlighted)
        .Add("pressedColor", _colors.Pressed)
        .Add("disabledColor", _colors.Disabled);
    _motion.DeclareFields(fields);
}

void Pressable::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}

void Pressable::Awake()
{
    if (_motion.Face() && !HostObject().GetComponent<Graphic>())
        HostObject().AddComponent<TouchArea>();
}

void Pressable::OnDisable()
{
    // Goes straight to rest: with Rise stopped, nothing else would bring the depth down.
    _pressingPointer.reset();
    _isPointerOver = false;
    _rising.Dispose();
    ShowDepth(0);
}

void Pressable::OnPointerDown(const PointerEventData& event)
{
    // The first pointer keeps the control until it is lifted; others are ignored.
    if (_pressingPointer || !Responds())
        return;
    _pressingPointer = event.PointerId;
    SetPointerOver(event, true);
}

void Pressable::OnPointerUp(const PointerEventData& event)
{
    if (_pressingPointer != event.PointerId)
        return;
    _pressingPointer.reset();
    ShowState();
}

void Pressable::OnPointerClick(const PointerEventData&)
{
    // Asked again, as the control may have been switched off since the press.
    if (Responds())
        OnClicked();
}

bool Pressable::Responds() const
{
    return _isInteractable && CanvasGroup::AllowsInteraction(HostObject());
}

void Pressable::SetPointerOver(const PointerEventData& event, bool isOver)
{
    if (_pressingPointer && _pressingPointer != event.PointerId)
        return;
    _isPointerOver = isOver && Responds();
    ShowState();
}

void Pressable::ShowState()
{
    if (!IsRunning())
        return;

    // A held pointer that slides off lets the control rise, and the press resumes when it slides
    // back.
    const bool isPressed = _pressingPointer && _isPointerOver && _isInteractable;
    ShowDepth(isPressed ? 1 : _depth);
    // A rise that is under way goes on, so there is one subscription at most.
    if (isPressed)
        _rising.Dispose();
    else if (_depth > 0 && !_rising.IsRunning())
        _rising = FrameLoop::Current().On(FramePhase::LateUpdate, [this] { Rise(); });
}

void Pressable::Rise()
{
    // At 0.03 seconds a frame the depth falls by 0.25 each time. The maximum makes it end at
    // exactly 0, which the test below relies on.
    ShowDepth(std::max(0.0f, _depth - FrameLoop::Current().DeltaTime(TimeKind::Real) / RiseTime));
    if (_depth == 0)
        _rising.Dispose();
}

void Pressable::ShowDepth(float depth)
{
    _depth = depth;
    _motion.Show(depth);

    const Color atRest = _isPointerOver ? _colors.Highlighted : _colors.Normal;
    Tint(_isInteractable ? atRest * (1 - depth) + _colors.Pressed * depth : _colors.Disabled);
}

void Pressable::Tint(Color tint) const
{
    if (const Ref<Graphic> graphic = TargetGraphic())
        graphic->SetTint(_tintsTarget ? tint : Color{});
}
}
