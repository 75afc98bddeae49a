/*
 * Follows the balance of one currency and offers the video while it is below a limit from the
 * sheet.
 */
#include "windows/ads/RewardedAdAvailabilityProvider.h"

namespace Vasker::Windows
{
RewardedAdAvailabilityProvider::RewardedAdAvailabilityProvider(
    const ISheetDataProvider<RVAdsData>& videos, const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies)
{
    // Without videos nothing is followed, and the property keeps its initial value.
    if (videos.SheetData().empty())
        return;

    // Only the first entry's limit counts, for all videos.
    const RewardCurrency& enough = *videos.SheetData().begin()->second->MinAmountToHideRV();
    const auto balance = currencies.Data()->GetReactiveProperty(enough.CurrencyType());
    // With a limit of 100, a balance of 99 offers the video and one of 100 does not.
    _following = balance.Subscribe([this, limit = enough.Value()](int amount) { _isAvailable.Set(amount < limit); });
}
}
