/*
 * Turns table rows into offers. The exchange table gives the booster offers, while one row of the
 * video table gives both the ad's rewards and the threshold that hides it.
 */
#include "windows/shop/ShopOffers.h"

#include "core/errors/Errors.h"
#include "engine/base/Log.h"

namespace Vasker::Windows
{
ShopOffers::ShopOffers(const ISheetDataProvider<ExchangeSheetData>& exchanges,
                       const ISheetDataProvider<RVAdsData>& videos, IExchangeViewSetupService& setup,
                       const IRewardedAdAvailabilityProvider& availability)
    : _exchanges{exchanges}, _videos{videos}, _setup{setup}, _availability{availability}
{
}

void ShopOffers::CreateBoosterOffers(const IExchangeView& prefab, Node& parent) const
{
    for (const auto& [id, row] : _exchanges.SheetData())
    {
        // Rows are chosen by what they give. One that gives something else, or nothing, fails the
        // cast and is skipped.
        if (dynamic_cast<const RewardBooster*>(row->Receive().get()))
            _setup.CreateAndBindExchangeView(*row, prefab, parent);
    }
}

void ShopOffers::BindVideoOffer(IExchangeView& view) const
{
    _setup.BindAdView(RewardedAdContextOrvane::currency_multiplier, "Claim", AmountRewardsOf(Video().ShopRVRewards()),
                      view);
}

Subscription ShopOffers::FollowVideoAvailability(std::function<void(bool)> show) const
{
    // The callback is moved into the subscription, which outlives this call.
    return _availability.IsRewardedAdAvailable().Subscribe([show = std::move(show)](bool isAvailable) {
        Log::Info("[WindowShop {}", isAvailable ? "True" : "False");
        show(isAvailable);
    });
}

const RVAdsData& ShopOffers::Video() const
{
    // The first row is the one that counts, and further rows are ignored. The check comes first
    // because an empty table has no first row to dereference.
    if (_videos.SheetData().empty())
        throw KeyNotFound{"The table RVAdsData has no rows."};
    return *_videos.SheetData().begin()->second;
}
}
