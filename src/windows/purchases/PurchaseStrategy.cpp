/*
 * Carries out an offer's purchase by its current kind of payment. A free offer is granted at once,
 * an ad offer hands its grant to the ad service, and a currency offer goes through the exchange
 * service, which charges and grants together. All three end in Announce, which publishes the
 * message and then runs the offer's own callback.
 */
#include "windows/purchases/PurchaseStrategy.h"

#include "core/errors/Errors.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "windows/purchases/MessageSuccessPurchase.h"
#include "windows/purchases/PurchaseViewModel.h"

namespace Vasker::Windows
{
namespace
{
RewardList RewardsOf(const PurchaseReward& reward)
{
    return {reward.Rewards.begin(), reward.Rewards.end()};
}

void Announce(IMessageBrokerService& broker, const PurchaseReward& reward)
{
    broker.Publish(MessageSuccessPurchase{.Rewards = RewardsOf(reward)});
    if (reward.OnSuccessPurchase)
        reward.OnSuccessPurchase();
}
}

PurchaseStrategy::PurchaseStrategy(PurchaseViewModel& viewModel, const PurchaseModel& model,
                                   ICurrencyExchangeService& exchange, const IServerTimeProvider& serverTime,
                                   IRewardReceiver& rewardReceiver, IRewardedAdService& ads,
                                   IMessageBrokerService& broker)
    : _viewModel{viewModel}, _model{model}, _exchange{exchange}, _serverTime{serverTime},
      _rewardReceiver{rewardReceiver}, _ads{ads}, _broker{broker}
{
}

bool PurchaseStrategy::IsPurchaseAvailable(bool) const
{
    const PurchasePayment& payment = _model.Payment.Value();
    switch (payment.TypeOfPayment)
    {
    case PurchasePayment::Type::Currency:
        // A currency payment without a price counts as unavailable.
        return payment.SpendCurrency && _exchange.CanExchange(*payment.SpendCurrency);
    case PurchasePayment::Type::Ad:
        return _ads.RewardedVideoReady().Value();
    default:
        return true;
    }
}

PurchaseRequestResult PurchaseStrategy::PurchaseRequest()
{
    switch (const PurchasePayment::Type type = _model.Payment.Value().TypeOfPayment)
    {
    case PurchasePayment::Type::Free:
        // Builds the grant and runs it on the spot; the ad branch passes the same grant on
        // instead.
        Claim()();
        return PurchaseRequestResult::Free;
    case PurchasePayment::Type::Ad:
        return ShowRewardedAd() ? PurchaseRequestResult::Ad : PurchaseRequestResult::None;
    case PurchasePayment::Type::Currency:
        return TryPayCurrency() ? PurchaseRequestResult::Currency : PurchaseRequestResult::None;
    // None ends up here, so an offer must have a kind of payment before it is requested.
    default:
        throw ArgumentOutOfRange{"TypeOfPayment", static_cast<int>(type)};
    }
}

bool PurchaseStrategy::TryPayCurrency() const
{
    // A copy, since a watcher of the balance may change the offer.
    const PurchaseReward reward = _model.Reward.Value();
    // A reference will do here: TryExchange takes the price by value, and it isn't read
    // afterwards.
    const std::optional<RewardCurrency>& price = _model.Payment.Value().SpendCurrency;
    if (!price || !_exchange.TryExchange(*price, RewardsOf(reward)))
        return false;
    // The rewards were already granted inside TryExchange, so granting them here would give them
    // twice.
    Announce(_broker, reward);
    return true;
}

bool PurchaseStrategy::ShowRewardedAd() const
{
    // Unknown time alone doesn't refuse the video. With IsCheckInternetStatus set, the behaviour
    // returns false, no video is shown and PurchaseRequest gives None.
    if (!_serverTime.IsSynced().Value() &&
        !_model.InteractionBehavior->NoSyncServerTimeBehavior(_viewModel, PurchasePayment::Type::Ad))
        return false;

    const RewardedAdContextOrvane context = _model.Payment.Value().AdContextOrvane;
    _ads.Show(Claim(), RewardedAdReasonFactory::Create(context, _model.Reward.Value().Rewards));
    return true;
}

Action PurchaseStrategy::Claim() const
{
    // Captures a copy of the reward and references to the two services, but not this strategy. So
    // a change of the offer during the video doesn't alter what is granted, while the services
    // must still be there when it runs.
    return [&receiver = _rewardReceiver, &broker = _broker, reward = _model.Reward.Value()] {
        for (const auto& part : reward.Rewards)
            LogFailureOf([&] { receiver.Receive(part); });
        Announce(broker, reward);
    };
}

std::unique_ptr<IPurchaseStrategy> PurchaseStrategyFactory::Create(PurchaseViewModel& viewModel,
                                                                   const PurchaseModel& model)
{
    // Only the view-model and the model are given here; the container supplies the other five
    // constructor arguments.
    return _container.Create<PurchaseStrategy>(viewModel, model);
}
}
