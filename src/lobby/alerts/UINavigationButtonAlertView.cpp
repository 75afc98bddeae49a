/*
 * Animates the alert image: a pop-in when shown, hops while it stays, a pop-out before it is
 * destroyed. Each animation starts through SettleImage, so that one never runs over another and
 * the image doesn't drift from its place.
 */
#include "lobby/alerts/UINavigationButtonAlertView.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<UINavigationButtonAlertView> Registration;

constexpr Seconds PopDuration = 0.3s;
constexpr Seconds FirstHopDelay = 1s;
constexpr Seconds HopInterval = 3s;
constexpr Seconds RiseDuration = 0.35s;
constexpr float HopHeight = 30;
}

void UINavigationButtonAlertView::Destroy()
{
    // Completion and kill both lead here, so the Ref is checked before the node is destroyed.
    const auto destroy = [mark = Ref{&HostObject()}] {
        if (mark)
            mark->Destroy();
    };
    _animation =
        TweenScale(SettleImage(), 0, PopDuration).WithEase(Ease::InBack).OnComplete(destroy).OnKill(destroy).Play();
}

void UINavigationButtonAlertView::DeclareFields(FieldList& fields)
{
    fields.Add("alertImage", _alertImage);
}

void UINavigationButtonAlertView::Awake()
{
    // The resting place that each hop starts from and SettleImage restores.
    _startPosition = _alertImage->Transform().LocalPosition();
}

void UINavigationButtonAlertView::OnNotifyStart()
{
    // SettleImage restores only the position, so the scale is zeroed here for the pop-in.
    ResetScale();
    _animation = TweenScale(SettleImage(), 1, PopDuration).WithEase(Ease::OutBack).Play();
    // The loop has no end of its own; this ties it to the running time.
    KeepHopping().AddTo(WhileRunning());
}

Node& UINavigationButtonAlertView::SettleImage()
{
    StopAttention();
    ResetPosition();
    return _alertImage->Transform();
}

void UINavigationButtonAlertView::DoBounceJumpTween()
{
    // Two yoyo loops make one hop: 30 up in 0.35 s, and 30 down in another 0.35 s.
    _animation = TweenLocalY(SettleImage(), _startPosition.y + HopHeight, RiseDuration)
                     .WithEase(Ease::OutQuad)
                     .WithLoops(2, LoopKind::Yoyo)
                     .Play();
}

Task<> UINavigationButtonAlertView::KeepHopping()
{
    // Hops come about 1, 4 and 7 s after showing. The first pause is longer than the 0.3 s pop-in,
    // which a hop would cut off.
    for (Seconds pause = FirstHopDelay;; pause = HopInterval)
    {
        co_await Delay(pause);
        DoBounceJumpTween();
    }
}
}
