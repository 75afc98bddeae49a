/*
 * Forwards the view's calls to the caption label, the button and the button's image. The caption
 * must be given in the textContent field, while the button may also be found on the node by
 * ActionButton.
 */
#include "core/views/TextButtonView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<TextButtonView> Registration;
}

void TextButtonView::SetText(std::string_view text, bool, std::span<const std::string>)
{
    _textContent->SetText(text);
}

void TextButtonView::SetInteractable(bool isInteractable)
{
    // Optional: without such a component on the node, just the button itself changes.
    if (const auto behavior = HostObject().GetComponent<IButtonInteractableBehavior>())
        behavior->SetInteractableDisplay(isInteractable, *this);
    Button()->SetInteractable(isInteractable);
}

void TextButtonView::SetButtonActive(bool isActive)
{
    // Acts on the button's node, which the button field may place apart from this view's.
    // SetActive switches the view's own node.
    Button()->HostObject().SetActive(isActive);
}

void TextButtonView::SetButtonSprite(Ref<Vasker::Engine::Sprite> sprite)
{
    Button()->TargetImage()->SetSprite(std::move(sprite));
}

Ref<Sprite> TextButtonView::Sprite() const
{
    return Button()->TargetImage()->CurrentSprite();
}

void TextButtonView::DeclareFields(FieldList& fields)
{
    // Keeps the inherited button field available to templates.
    ActionButton::DeclareFields(fields);
    fields.Add("textContent", _textContent).Add("enabledSettings", _enabledSettings);
}

void TextButtonView::EnabledSettings::DeclareFields(FieldList& fields)
{
    fields.Add("TextColor", TextColor).Add("Sprite", Sprite).Add("Text", Text);
}
}
