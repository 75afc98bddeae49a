/*
 * Sets up two kinds of offer: one paid in a currency, whose view is made from a prefab, and one
 * paid by watching an ad, whose view the caller already has.
 */
#pragma once

#include "data/rewards/ExchangeSheetData.h"
#include "windows/purchases/PurchaseViewModel.h"
#include "windows/shop/ExchangeView.h"

namespace Vasker::Windows
{
/// Gives an offer's view a purchase view-model, which ends with it. `customInteractableData` may be null.
class IExchangeViewSetupService
{
public:
    virtual ~IExchangeViewSetupService() = default;

    /// Throws InvalidCast unless the price is a currency.
    virtual void CreateAndBindExchangeView(const IExchangeData& data, const IExchangeView& prefab, Node& parent,
                                           const ICustomInteractableData* customInteractableData = nullptr) = 0;

    /// `localization` follows the video's icon on the button.
    virtual void BindAdView(RewardedAdContextOrvane contextOrvane, std::string_view localization,
                            AmountRewardList rewards, IExchangeView& instantiatedView,
                            const ICustomInteractableData* customInteractableData = nullptr) = 0;
};

// Keeps no state of a single offer, so one instance serves many views.
class ExchangeViewSetupService final : public IExchangeViewSetupService
{
public:
    explicit ExchangeViewSetupService(Container& container) : _container{container} {}

    // Default arguments follow the static type of the object called, so they are repeated here for
    // calls that don't go through the interface.
    void CreateAndBindExchangeView(const IExchangeData& data, const IExchangeView& prefab, Node& parent,
                                   const ICustomInteractableData* customInteractableData = nullptr) override;
    void BindAdView(RewardedAdContextOrvane contextOrvane, std::string_view localization, AmountRewardList rewards,
                    IExchangeView& instantiatedView,
                    const ICustomInteractableData* customInteractableData = nullptr) override;

private:
    // The common end of both public methods. `view` must be an instance and not the prefab, as a
    // view-model is tied to its lifetime. The rewards are used twice: the purchase gives them and
    // the view shows them.
    void Bind(IExchangeView& view, PurchasePayment payment, const AmountRewardList& rewards,
              const ICustomInteractableData* customInteractableData);

    // Not owned, so it must outlive the service.
    Container& _container;
};
}
