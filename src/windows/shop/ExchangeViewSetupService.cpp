/*
 * Turns an offer into a working view. The two public methods make a payment, in a currency or by
 * an ad, and meet in Bind, which gives the view a view-model, links that to the button and shows
 * the rewards.
 */
#include "windows/shop/ExchangeViewSetupService.h"

#include "core/errors/Errors.h"
#include "windows/purchases/Binder.h"

namespace Vasker::Windows
{
void ExchangeViewSetupService::CreateAndBindExchangeView(const IExchangeData& data, const IExchangeView& prefab,
                                                         Node& parent,
                                                         const ICustomInteractableData* customInteractableData)
{
    // The cast gives null for another kind of price and for an empty pointer. It is checked before
    // anything is instantiated, so a refused offer leaves no view under the parent.
    const auto* price = dynamic_cast<const RewardCurrency*>(data.Spend().get());
    if (!price)
        throw InvalidCast{"The price of an offer must be a currency."};

    const Ref<IExchangeView> view = _container.Instantiate(prefab.HostObject(), parent)->GetComponent<IExchangeView>();
    // A price of 50 gives the text "{0}50"; the placeholder is not filled in here.
    Bind(*view, PurchasePayment::CreateForCurrency(*price, "{0}" + std::to_string(price->Value())),
         AmountRewardsOf({data.Receive()}), customInteractableData);
}

void ExchangeViewSetupService::BindAdView(RewardedAdContextOrvane contextOrvane, std::string_view localization,
                                          AmountRewardList rewards, IExchangeView& instantiatedView,
                                          const ICustomInteractableData* customInteractableData)
{
    Bind(instantiatedView, PurchasePayment::CreateForAd(contextOrvane, {}, "{0} " + std::string{localization}), rewards,
         customInteractableData);
}

void ExchangeViewSetupService::Bind(IExchangeView& view, PurchasePayment payment, const AmountRewardList& rewards,
                                    const ICustomInteractableData* customInteractableData)
{
    const auto viewModel = _container.ResolveShared<PurchaseViewModel>();
    // The lambda shares ownership of the view-model, which therefore lives on after this method
    // returns. It is added before the binding, so the view's end also disposes of the view-model
    // when a later step throws.
    view.Disposable().Add(Subscription::OnDispose([viewModel] { viewModel->Dispose(); }));

    BindAll(std::make_shared<PurchaseModel>(std::move(payment), PurchaseReward::Create(rewards)), *viewModel,
            view.ExchangeButton());
    view.RewardsView().Setup({rewards.begin(), rewards.end()}, RewardDisplayType::SingleWithDescription, false, false);
    if (customInteractableData)
        viewModel->SetCustomInteractableBehaviour(*customInteractableData);
}
}
