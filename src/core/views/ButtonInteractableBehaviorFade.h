#pragma once

#include "core/views/ViewInterfaces.h"
#include "engine/ui/CanvasGroup.h"

namespace Vasker::Core
{
/// Makes `canvasGroup` half transparent while the text button on its node cannot be pressed.
class ButtonInteractableBehaviorFade final : public Component, public IButtonInteractableBehavior
{
public:
    void SetInteractableDisplay(bool isInteractable, ITextButtonView& textButtonView) override;

private:
    void DeclareFields(FieldList& fields) override;

    Ref<CanvasGroup> _canvasGroup;
};
}
