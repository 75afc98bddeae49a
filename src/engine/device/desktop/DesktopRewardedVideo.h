#pragma once

#include "engine/device/RewardedVideo.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
class DesktopAnalytics;

/// There are no videos here, so the game's presenter shows something in their place.
class DesktopRewardedVideo final : public IRewardedVideo
{
public:
    explicit DesktopRewardedVideo(DesktopAnalytics& analytics) : _analytics{analytics} {}

    bool IsReady() const override { return _isReady.Value(); }
    Observable<bool> StatusChanged() const override { return _isReady.Changes(); }
    Subscription Show(std::string placement, std::function<void()> onRewarded, std::function<void()> onClosed) override;
    Subscription Attach(IRewardedVideoPresenter& presenter) override;

private:
    Task<> PlayAndReport(std::string placement, std::function<void()> onRewarded, std::function<void()> onClosed);
    Task<bool> Play(std::string placement);
    void UpdateStatus();

    DesktopAnalytics& _analytics;
    IRewardedVideoPresenter* _presenter = nullptr;
    CancellationTokenSource _presenterGone;
    bool _isPlaying = false;
    ReactiveProperty<bool> _isReady;
};
}
