/*
 * Ties a button's flag to a property. The flag is copied in before subscribing, so the property's
 * initial value cannot overwrite it.
 */
#include "core/widgets/ObservableButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ObservableButton> Registration;
}

void ObservableButton::Awake()
{
    Button::Awake();
    Interactable.Set(IsInteractable());
    Interactable.Subscribe([this](bool isInteractable) { SetInteractable(isInteractable); }).AddTo(Lifetime());
}
}
