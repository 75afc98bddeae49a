#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressMotion.h"

namespace Vasker::Engine
{
/// The tints of a control's target graphic.
struct ControlColors
{
    Color Normal;

    /// Under the mouse.
    Color Highlighted{0.96f, 0.96f, 0.96f, 1};
    Color Pressed{0.85f, 0.85f, 0.85f, 1};
    Color Disabled{0.75f, 0.75f, 0.75f, 1};
};

/// Base of the controls that are worked by a click, and that show being pressed.
///
/// | interactable                  | true unless it says otherwise                                          |
/// | targetGraphic                 | takes the tints; by default the face's graphic, or else the node's own |
/// | normalColor, highlightedColor | the tints at rest and under the mouse                                  |
/// | pressedColor, disabledColor   | those under a press and while it is not interactable                   |
/// | face, pressOffset, pressScale | a child that sinks and shrinks under a press, and by how much          |
///
/// The node itself never moves, so its touch area stays as it is and its scale is free for tweens. A control with a
/// face and no graphic of its own is hit all over its rectangle.
class Pressable : public Component,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler
{
public:
    /// Its own switch. A canvas group above it can stop it from responding too, without changing its look.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    const ControlColors& Colors() const { return _colors; }

    /// May be empty.
    Ref<Graphic> TargetGraphic() const;
    Ref<Image> TargetImage() const { return TargetGraphic().As<Image>(); }
    void SetTargetGraphic(Ref<Graphic> graphic);

    /// Switched off by a component that shows the control's colours in its own way.
    void SetTintsTarget(bool tintsTarget);

protected:
    virtual void OnClicked() = 0;

    // An override of any of these calls it too.

    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnFieldsChanged() override { ShowState(); }
    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void OnPointerEnter(const PointerEventData& event) override { SetPointerOver(event, true); }
    void OnPointerExit(const PointerEventData& event) override { SetPointerOver(event, false); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    bool Responds() const;
    void SetPointerOver(const PointerEventData& event, bool isOver);
    void ShowState();
    void Rise();
    void ShowDepth(float depth);
    void Tint(Color tint) const;

    bool _isInteractable = true;
    Ref<Graphic> _targetGraphic;
    bool _tintsTarget = true;
    ControlColors _colors;
    PressMotion _motion;

    std::optional<int> _pressingPointer;
    bool _isPointerOver = false;

    /// From 0 at rest to 1 when pressed.
    float _depth = 0;
    Subscription _rising;
};
}
