#pragma once

#include "engine/device/RewardedVideo.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "windows/ads/RewardedAdReason.h"

namespace Vasker::Windows
{
class IRewardedAdService
{
public:
    virtual ~IRewardedAdService() = default;

    virtual ReadOnlyReactiveProperty<bool> RewardedVideoReady() const = 0;

    /// Runs one of the two actions, once. The video goes on whatever becomes of the caller, so neither may refer to a
    /// view or a scene.
    virtual void Show(Action rewardPlayer, const IRewardedAdReason& reason, Action onNotWatched = {}) = 0;
};

class RewardedAdService final : public IRewardedAdService, public IDisposable
{
public:
    explicit RewardedAdService(IRewardedVideo& sdk);

    ReadOnlyReactiveProperty<bool> RewardedVideoReady() const override { return _rewardedVideoReady; }
    void Show(Action rewardPlayer, const IRewardedAdReason& reason, Action onNotWatched = {}) override;
    void Dispose() override { _scope.Dispose(); }

private:
    IRewardedVideo& _sdk;
    CompositeDisposable _scope;
    ReadOnlyReactiveProperty<bool> _rewardedVideoReady;
};
}
