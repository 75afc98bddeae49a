#pragma once

#include "engine/async/Cancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// The chat's screen, which is switched off between plays.
class DialogueChatRootView final : public Component
{
public:
    void ScrollToNewest();

    /// Is cancelled when the screen goes with its scene.
    CancellationToken Destroyed() const { return _destroyed.Token(); }

    Ref<Canvas> CanvasRoot;
    Ref<Vasker::Engine::ScrollRect> ScrollRect;
    Ref<RectTransform> Viewport;

    /// The scroll view's content, which takes the bubbles and pictures.
    Ref<RectTransform> SpawnArea;
    Ref<Vasker::Engine::VerticalLayoutGroup> VerticalLayoutGroup;
    Ref<Button> ButtonContinue;
    Ref<Button> ButtonSkip;

private:
    void DeclareFields(FieldList& fields) override;
    void OnDestroy() override { _destroyed.Cancel(); }

    CancellationTokenSource _destroyed;
};
}
