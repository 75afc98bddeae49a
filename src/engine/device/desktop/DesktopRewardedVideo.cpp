#include "engine/device/desktop/DesktopRewardedVideo.h"

#include "engine/base/ScopeExit.h"
#include "engine/device/desktop/DesktopAnalytics.h"

namespace Vasker::Engine
{
Subscription DesktopRewardedVideo::Show(std::string placement, std::function<void()> onRewarded,
                                        std::function<void()> onClosed)
{
    _analytics.RewardedVideoAsked(placement);
    return PlayAndReport(std::move(placement), std::move(onRewarded), std::move(onClosed)).Detach();
}

Subscription DesktopRewardedVideo::Attach(IRewardedVideoPresenter& presenter)
{
    if (_presenter)
        throw std::logic_error{"Rewarded videos already have a presenter"};
    _presenter = &presenter;
    _presenterGone = {};
    UpdateStatus();
    return Subscription::OnDispose([this] {
        _presenter = nullptr;
        _presenterGone.Cancel();
        UpdateStatus();
    });
}

Task<> DesktopRewardedVideo::PlayAndReport(std::string placement, std::function<void()> onRewarded,
                                           std::function<void()> onClosed)
{
    bool isEarned = false;
    try
    {
        if (IsReady())
            isEarned = co_await Play(std::move(placement)).WithCancellation(_presenterGone.Token());
    }
    catch (const OperationCanceled&)
    {
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }

    if (const auto& report = isEarned ? onRewarded : onClosed)
        report();
}

Task<bool> DesktopRewardedVideo::Play(std::string placement)
{
    _isPlaying = true;
    const ScopeExit finish{[this] {
        _isPlaying = false;
        UpdateStatus();
    }};
    UpdateStatus();
    co_return _presenter&& co_await _presenter->Play(std::move(placement));
}

void DesktopRewardedVideo::UpdateStatus()
{
    LogFailureOf([this] { _isReady.Set(_presenter && !_isPlaying); });
}
}
