#pragma once

#include "windows/purchases/PurchasePayment.h"

namespace Vasker::Windows
{
class PurchaseViewModel;

/// How an offer behaves without the server's time, and for a player who is shown no videos.
class IPurchaseInteractionBehavior
{
public:
    virtual ~IPurchaseInteractionBehavior() = default;

    /// True when the purchase may go on all the same.
    virtual bool NoSyncServerTimeBehavior(PurchaseViewModel& viewModel, PurchasePayment::Type typeOfPayment) const = 0;

    virtual void DisableAdsAccessModeInitBehavior(PurchaseViewModel& viewModel) const = 0;
    virtual void DisableAdsAccessModeOnClickBehavior(PurchaseViewModel& viewModel) const = 0;

    /// Whether either of the two above does anything to the offer.
    virtual bool IsDisableChangeBehavior() const = 0;
};

class PurchaseInteractionBehavior final : public IPurchaseInteractionBehavior
{
public:
    struct Options
    {
        bool IsCheckInternetStatus = false;
        bool IsDisableView = false;
        std::function<void(PurchaseViewModel&)> DisableInitAction;
        std::function<void(PurchaseViewModel&)> DisableOnClickAction;
    };

    explicit PurchaseInteractionBehavior(Options options) : _options{std::move(options)} {}

    bool NoSyncServerTimeBehavior(PurchaseViewModel& viewModel, PurchasePayment::Type typeOfPayment) const override;
    void DisableAdsAccessModeInitBehavior(PurchaseViewModel& viewModel) const override;
    void DisableAdsAccessModeOnClickBehavior(PurchaseViewModel& viewModel) const override;
    bool IsDisableChangeBehavior() const override;

private:
    Options _options;
};
}
