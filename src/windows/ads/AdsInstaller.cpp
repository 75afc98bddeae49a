/*
 * Binds the rewarded ad service and the availability provider under their interfaces, and the
 * video card's presenter as its own class.
 */
#include "windows/ads/AdsInstaller.h"

#include "windows/ads/RewardedAdAvailabilityProvider.h"
#include "windows/ads/RewardedAdService.h"
#include "windows/ads/VideoCard.h"

namespace Vasker::Windows
{
void AdsInstaller::InstallBindings(Container& container)
{
    container.Bind<RewardedAdService, IRewardedAdService>();
    container.Bind<RewardedAdAvailabilityProvider, IRewardedAdAvailabilityProvider>();
    container.Bind<VideoCardPresenter>();
}
}
