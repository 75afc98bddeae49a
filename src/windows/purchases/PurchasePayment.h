#pragma once

#include "windows/ads/RewardedAdReason.h"

#include <optional>

namespace Vasker::Windows
{
/// What an offer costs. There are no payments in real money.
struct PurchasePayment
{
    enum class Type
    {
        None,
        Free,
        Ad,
        Currency
    };

    PurchasePayment() = default;

    explicit PurchasePayment(std::string localizationKey)
        : TypeOfPayment{Type::Free}, LocalizationKey{std::move(localizationKey)}
    {
    }

    PurchasePayment(RewardedAdContextOrvane adContextOrvane, Action onNotWatched, std::string localizationKey)
        : AdContextOrvane{adContextOrvane}, TypeOfPayment{Type::Ad}, OnNotWatchedAd{std::move(onNotWatched)},
          LocalizationKey{std::move(localizationKey)}
    {
    }

    PurchasePayment(const RewardCurrency& rewardCurrency, std::string localizationKey)
        : SpendCurrency{rewardCurrency}, TypeOfPayment{Type::Currency}, LocalizationKey{std::move(localizationKey)}
    {
    }

    static PurchasePayment CreateForFree(std::string localizationKey)
    {
        return PurchasePayment{std::move(localizationKey)};
    }

    static PurchasePayment CreateForAd(RewardedAdContextOrvane adContextOrvane, Action onNotWatched,
                                       std::string localizationKey)
    {
        return {adContextOrvane, std::move(onNotWatched), std::move(localizationKey)};
    }

    static PurchasePayment CreateForCurrency(const RewardCurrency& rewardCurrency, std::string localizationKey)
    {
        return {rewardCurrency, std::move(localizationKey)};
    }

    RewardedAdContextOrvane AdContextOrvane{};
    std::optional<RewardCurrency> SpendCurrency;
    Type TypeOfPayment = Type::None;

    /// Carried for the offer's owner. A purchase runs neither.
    Action OnNotWatchedAd;
    Action OnRewardedAdOpened;

    /// The button's caption, in which "{0}" stands for the payment's icon. Empty leaves the caption as it is.
    std::string LocalizationKey;
};
}
