/*
 * Glides the chat's scroll view down to its latest entry and lists the fields that the scene fills
 * in.
 */
#include "lobby/dialogues/chat/DialogueChatRootView.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<DialogueChatRootView> Registration;

constexpr Seconds ScrollTime{0.3};
}

void DialogueChatRootView::ScrollToNewest()
{
    const float position = ScrollRect->NormalizedPosition(Axis::Vertical);
    // Zero is the end that the tween below runs to, so there is nothing left to animate.
    if (position == 0)
        return;

    ScrollRect->StopMovement();
    // Ends a scroll still under way, so that two tweens never write the position in turns. The new
    // one starts from wherever the old one had got to.
    WhileRunning().Clear();
    TweenValue(position, 0.0f, ScrollTime, [this](float value) {
        ScrollRect->SetNormalizedPosition(Axis::Vertical, value);
    }).AddTo(WhileRunning());
}

void DialogueChatRootView::DeclareFields(FieldList& fields)
{
    fields.Add("CanvasRoot", CanvasRoot)
        .Add("ScrollRect", ScrollRect)
        .Add("Viewport", Viewport)
        .Add("SpawnArea", SpawnArea)
        .Add("VerticalLayoutGroup", VerticalLayoutGroup)
        .Add("ButtonContinue", ButtonContinue)
        .Add("ButtonSkip", ButtonSkip);
}
}
