/*
 * Tells the shop whether to offer its video, as a property that it can watch. The provider sets it
 * from a subscription to the player's balance, made in the constructor and held until Dispose.
 */
#pragma once

#include "data/rewards/RVAdsData.h"
#include "data/saving/IUserDataProvider.h"
#include "data/sheets/ISheetDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "engine/di/Lifecycle.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class IRewardedAdAvailabilityProvider
{
public:
    virtual ~IRewardedAdAvailabilityProvider() = default;

    /// Whether the shop offers its video, which it does while the player is short of coins.
    virtual ReadOnlyReactiveProperty<bool> IsRewardedAdAvailable() const = 0;
};

class RewardedAdAvailabilityProvider final : public IRewardedAdAvailabilityProvider, public IDisposable
{
public:
    RewardedAdAvailabilityProvider(const ISheetDataProvider<RVAdsData>& videos,
                                   const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies);

    ReadOnlyReactiveProperty<bool> IsRewardedAdAvailable() const override { return _isAvailable; }
    // Ends the updates; the property then stays at its last value.
    void Dispose() override { _following.Dispose(); }

private:
    ReactiveProperty<bool> _isAvailable;
    // Its callback writes to this object, so it must not outlive it. Empty if the sheet has no
    // videos.
    Subscription _following;
};
}
