#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "lobby/alerts/NotificationMarkView.h"

namespace Vasker::Lobby
{
/// The mark on a navigation button. It pops in when shown, and then hops every few seconds.
class UINavigationButtonAlertView final : public NotificationMarkView
{
public:
    void SetActive(bool isActive) { HostObject().SetActive(isActive); }

    /// One hop, now.
    void AttractAttention() { DoBounceJumpTween(); }
    void StopAttention() { _animation.Dispose(); }

    /// Pops out first. It is destroyed also if that is cut short.
    void Destroy() override;

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;
    void OnNotifyStart() override;
    void OnNotifyEnd() override { StopAttention(); }

    /// Stops whatever moves the image, and gives its node, back in its place, for the next animation.
    Node& SettleImage();
    void ResetPosition() { _alertImage->Transform().SetLocalPosition(_startPosition); }
    void ResetScale() { _alertImage->Transform().SetLocalScale(0); }

    void DoBounceJumpTween();
    Task<> KeepHopping();

    Ref<Image> _alertImage;
    Vector3 _startPosition{};
    Subscription _animation;
};
}
