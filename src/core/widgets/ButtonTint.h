/*
 * Joins one button, a snapshot of the graphics around it and two flags about what is shown, so
 * that pointer events and changes of the button end in the same few painting methods.
 */
#pragma once

#include "core/Prelude.h"
#include "core/widgets/ObservableButton.h"
#include "core/widgets/TintedGraphics.h"

namespace Vasker::Core
{
/// Gives every graphic on and under an ObservableButton the colour of the button's state. It leaves them white when it
/// stops.
class ButtonTint final : public Component,
                         public IUpdatable,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler
{
private:
    void AddRequiredComponents() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void ShowAtRest(bool isInteractable);
    // Takes the member of ControlColors to show, not a colour, so the value is read from the
    // button at the time of the event.
    void ShowIfInteractable(Color ControlColors::* state);

    Ref<ObservableButton> _button;
    TintedGraphics _graphics;
    bool _isPointerOver = false;
    // Whether the last colour painted was the disabled one.
    bool _looksDisabled = false;
};
}
