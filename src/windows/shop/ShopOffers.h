#pragma once

#include "data/rewards/RVAdsData.h"
#include "data/sheets/ISheetDataProvider.h"
#include "windows/ads/RewardedAdAvailabilityProvider.h"
#include "windows/shop/ExchangeViewSetupService.h"

namespace Vasker::Windows
{
/// What the tables offer, which is the same on the Shop screen and in the shop window.
class ShopOffers
{
public:
    ShopOffers(const ISheetDataProvider<ExchangeSheetData>& exchanges, const ISheetDataProvider<RVAdsData>& videos,
               IExchangeViewSetupService& setup, const IRewardedAdAvailabilityProvider& availability);

    /// One for each row that sells a booster, in the table's order.
    void CreateBoosterOffers(const IExchangeView& prefab, Node& parent) const;

    // These two throw KeyNotFound when the videos' table is empty.

    void BindVideoOffer(IExchangeView& view) const;

    /// The balance from which the video is no longer offered.
    int VideoThreshold() const { return Video().MinAmountToHideRV()->Value(); }

    /// Calls `show` at once, and then at each change.
    Subscription FollowVideoAvailability(std::function<void(bool)> show) const;

private:
    const RVAdsData& Video() const;

    const ISheetDataProvider<ExchangeSheetData>& _exchanges;
    const ISheetDataProvider<RVAdsData>& _videos;
    IExchangeViewSetupService& _setup;
    const IRewardedAdAvailabilityProvider& _availability;
};
}
