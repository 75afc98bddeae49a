#pragma once

#include "data/rewards/RewardExtensions.h"
#include "engine/reactive/ReactiveProperty.h"
#include "windows/purchases/PurchaseInteractionBehavior.h"

namespace Vasker::Windows
{
/// What an offer gives.
struct PurchaseReward
{
    static PurchaseReward Create(AmountRewardList rewards) { return {std::move(rewards), {}}; }

    static PurchaseReward Create(Action onSuccessPurchase, AmountRewardList rewards)
    {
        return {std::move(rewards), std::move(onSuccessPurchase)};
    }

    AmountRewardList Rewards;

    /// Runs after they have been granted. At the end of a video, the offer's view may be gone by then.
    Action OnSuccessPurchase;
};

/// One offer.
class PurchaseModel
{
public:
    PurchaseModel(PurchasePayment payment, PurchaseReward reward, PurchaseInteractionBehavior::Options interaction = {})
        : Payment{std::move(payment)}, Reward{std::move(reward)},
          InteractionBehavior{std::make_shared<PurchaseInteractionBehavior>(std::move(interaction))}
    {
    }

    /// Does what a click on its button does.
    void PurchaseRequest() { _purchaseRequested.OnNext(); }
    Observable<> PurchaseRequested() const { return _purchaseRequested.AsObservable(); }

    ReactiveProperty<PurchasePayment> Payment;
    ReactiveProperty<PurchaseReward> Reward;

    /// Never null.
    std::shared_ptr<const IPurchaseInteractionBehavior> InteractionBehavior;

private:
    Subject<> _purchaseRequested;
};
}
