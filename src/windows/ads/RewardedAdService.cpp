/*
 * Passes a reason's placement and both actions to the video SDK, and mirrors the SDK's readiness
 * in a property bound to the service's scope.
 */
#include "windows/ads/RewardedAdService.h"

namespace Vasker::Windows
{
RewardedAdService::RewardedAdService(IRewardedVideo& sdk)
    : _sdk{sdk}, _rewardedVideoReady{ToProperty(sdk.StatusChanged(), _scope, sdk.IsReady())}
{
}

void RewardedAdService::Show(Action rewardPlayer, const IRewardedAdReason& reason, Action onNotWatched)
{
    _sdk.Show(PlacementOf(reason.ContextOrvane()), std::move(rewardPlayer), std::move(onNotWatched)).AddTo(_scope);
}
}
