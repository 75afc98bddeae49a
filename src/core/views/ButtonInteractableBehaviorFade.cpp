/*
 * Switches the group's alpha between 1 and FadedAlpha when it is told the button's state. The
 * group must come from the canvasGroup field, as nothing here looks one up.
 */
#include "core/views/ButtonInteractableBehaviorFade.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ButtonInteractableBehaviorFade> Registration;

constexpr float FadedAlpha = 0.5f;
}

void ButtonInteractableBehaviorFade::SetInteractableDisplay(bool isInteractable, ITextButtonView&)
{
    _canvasGroup->SetAlpha(isInteractable ? 1 : FadedAlpha);
}

void ButtonInteractableBehaviorFade::DeclareFields(FieldList& fields)
{
    fields.Add("canvasGroup", _canvasGroup);
}
}
