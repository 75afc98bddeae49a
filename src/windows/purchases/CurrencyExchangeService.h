#pragma once

#include "data/rewards/RewardReceiver.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
struct CompletedExchange
{
    RewardCurrency Spend;
    RewardList Receive;
};

class IExchangeEvents
{
public:
    virtual ~IExchangeEvents() = default;

    /// Once for each exchange, however many rewards it grants.
    virtual Observable<CompletedExchange> OnSuccessExchange() const = 0;
};

/// Takes a price from the balance and grants what it buys, both within the call, so that one save holds the two.
class ICurrencyExchangeService : public IExchangeEvents
{
public:
    virtual bool CanExchange(const RewardCurrency& spend) const = 0;

    /// False, with nothing changed, when the player can't afford it.
    virtual bool TryExchange(RewardCurrency spend, RewardList receive) = 0;
    void Exchange(const RewardCurrency& spend, RewardPtr receive) { TryExchange(spend, {std::move(receive)}); }

    /// How many the balance would buy; 0 for a price of 0.
    virtual int MaxCountOfValuableWithPrice(const RewardCurrency& spendForSingleReward) const = 0;
    virtual ReadOnlyReactiveProperty<int> GetCurrencyReactiveProperty(CurrencyType currencyType) const = 0;
};

class CurrencyExchangeService final : public ICurrencyExchangeService
{
public:
    CurrencyExchangeService(const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies,
                            IRewardReceiver& rewardReceiver, ISaveTriggerProvider& saveTrigger);

    bool CanExchange(const RewardCurrency& spend) const override;
    bool CanExchange(const RewardCurrency& spend, const IReward&) const { return CanExchange(spend); }
    bool TryExchange(RewardCurrency spend, RewardList receive) override;
    int MaxCountOfValuableWithPrice(const RewardCurrency& spendForSingleReward) const override;
    ReadOnlyReactiveProperty<int> GetCurrencyReactiveProperty(CurrencyType currencyType) const override;
    Observable<CompletedExchange> OnSuccessExchange() const override { return _exchanged.AsObservable(); }

private:
    const IUserDataProvider<ValuableStorage<CurrencyType>>& _currencies;
    IRewardReceiver& _rewardReceiver;
    ISaveTriggerProvider& _saveTrigger;
    Subject<CompletedExchange> _exchanged;
};
}
