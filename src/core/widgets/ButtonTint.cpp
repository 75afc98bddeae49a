/*
 * Two sources decide the colour. The button's Interactable property resets the graphics to normal
 * or disabled, and pointer events choose highlighted, pressed or normal as long as the button can
 * be pressed. Awake fetches the button and gathers the graphics that the other handlers work on,
 * and Update catches a flag that changed without the property.
 */
#include "core/widgets/ButtonTint.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ButtonTint> Registration;
}

void ButtonTint::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<ObservableButton>();
}

void ButtonTint::Awake()
{
    _button = HostObject().GetComponent<ObservableButton>();
    _graphics = TintedGraphics{HostObject()};
    _button->Interactable.Subscribe([this](bool isInteractable) { ShowAtRest(isInteractable); }).AddTo(Lifetime());
}

void ButtonTint::OnEnable()
{
    // Otherwise the button's own graphic would be darkened twice.
    _button->SetTintsTarget(!_graphics.Contains(_button->TargetGraphic()));
    // OnDisable leaves the graphics white, so the colour of the current state has to be put back.
    ShowAtRest(_button->IsInteractable());
}

void ButtonTint::OnDisable()
{
    _graphics.SetColor(Color{1, 1, 1, 1});
    if (_button)
        _button->SetTintsTarget(true);
}

// Repaints in each update while the button is disabled, and once more when it comes back. After
// that _looksDisabled is false, and the pointer's colours stay untouched.
void ButtonTint::Update()
{
    // The flag may have been set on the button directly, which tells nobody.
    if (_button && (_looksDisabled || !_button->IsInteractable()))
        ShowAtRest(_button->IsInteractable());
}

void ButtonTint::OnPointerEnter(const PointerEventData&)
{
    // Kept also while the button cannot be pressed, since OnPointerUp relies on it later.
    _isPointerOver = true;
    ShowIfInteractable(&ControlColors::Highlighted);
}

void ButtonTint::OnPointerExit(const PointerEventData&)
{
    _isPointerOver = false;
    ShowIfInteractable(&ControlColors::Normal);
}

void ButtonTint::OnPointerDown(const PointerEventData&)
{
    ShowIfInteractable(&ControlColors::Pressed);
}

void ButtonTint::OnPointerUp(const PointerEventData&)
{
    ShowIfInteractable(_isPointerOver ? &ControlColors::Highlighted : &ControlColors::Normal);
}

void ButtonTint::ShowAtRest(bool isInteractable)
{
    _looksDisabled = !isInteractable;
    _graphics.SetColor(isInteractable ? _button->Colors().Normal : _button->Colors().Disabled);
}

void ButtonTint::ShowIfInteractable(Color ControlColors::* state)
{
    if (!_button || !_button->IsInteractable())
        return;
    _looksDisabled = false;
    _graphics.SetColor(_button->Colors().*state);
}
}
