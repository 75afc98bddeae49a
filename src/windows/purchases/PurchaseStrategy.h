#pragma once

#include "core/messages/MessageBroker.h"
#include "core/time/IServerTimeProvider.h"
#include "windows/ads/RewardedAdService.h"
#include "windows/purchases/CurrencyExchangeService.h"
#include "windows/purchases/PurchaseModel.h"

namespace Vasker::Windows
{
/// What was paid with. With Ad, the video has only begun.
enum class PurchaseRequestResult
{
    None,
    Free,
    Ad,
    Currency,
    Tickets
};

class IPurchaseStrategy
{
public:
    virtual ~IPurchaseStrategy() = default;

    /// `handleFail` has no effect, since no shop sells coins that a refusal could lead to.
    virtual bool IsPurchaseAvailable(bool handleFail) const = 0;
    virtual PurchaseRequestResult PurchaseRequest() = 0;
};

/// Carries out the purchase of one offer, whatever its kind of payment is at the time.
class PurchaseStrategy final : public IPurchaseStrategy
{
public:
    PurchaseStrategy(PurchaseViewModel& viewModel, const PurchaseModel& model, ICurrencyExchangeService& exchange,
                     const IServerTimeProvider& serverTime, IRewardReceiver& rewardReceiver, IRewardedAdService& ads,
                     IMessageBrokerService& broker);

    bool IsPurchaseAvailable(bool handleFail) const override;
    PurchaseRequestResult PurchaseRequest() override;

private:
    bool TryPayCurrency() const;
    /// False, and no video, while the server's time is unknown to an offer that asks for it.
    bool ShowRewardedAd() const;

    /// Grants the reward as it is now. It can be run after the offer has gone.
    Action Claim() const;

    PurchaseViewModel& _viewModel;
    const PurchaseModel& _model;
    ICurrencyExchangeService& _exchange;
    const IServerTimeProvider& _serverTime;
    IRewardReceiver& _rewardReceiver;
    IRewardedAdService& _ads;
    IMessageBrokerService& _broker;
};

class IPurchaseStrategyFactory
{
public:
    virtual ~IPurchaseStrategyFactory() = default;

    /// Both must outlive the strategy.
    virtual std::unique_ptr<IPurchaseStrategy> Create(PurchaseViewModel& viewModel, const PurchaseModel& model) = 0;
};

class PurchaseStrategyFactory final : public IPurchaseStrategyFactory
{
public:
    explicit PurchaseStrategyFactory(Container& container) : _container{container} {}

    std::unique_ptr<IPurchaseStrategy> Create(PurchaseViewModel& viewModel, const PurchaseModel& model) override;

private:
    Container& _container;
};
}
