/*
 * Trades currency for rewards against the player's stored balances. TryExchange checks the price,
 * charges it, asks for a save, grants the rewards one by one and lastly tells the watchers of
 * exchanges.
 */
#include "windows/purchases/CurrencyExchangeService.h"

#include "engine/base/Log.h"

namespace Vasker::Windows
{
CurrencyExchangeService::CurrencyExchangeService(const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies,
                                                 IRewardReceiver& rewardReceiver, ISaveTriggerProvider& saveTrigger)
    : _currencies{currencies}, _rewardReceiver{rewardReceiver}, _saveTrigger{saveTrigger}
{
}

// A balance equal to the price is enough: 50 coins pay for a price of 50.
bool CurrencyExchangeService::CanExchange(const RewardCurrency& spend) const
{
    return _currencies.Data()->GetAmount(spend.CurrencyType()) >= spend.Value();
}

bool CurrencyExchangeService::TryExchange(RewardCurrency spend, RewardList receive)
{
    if (!CanExchange(spend))
        return false;

    // Every balance has watchers, and the failure of one must not cost the player what has been paid for.
    LogFailureOf([&] { _currencies.Data()->ChangeAmount(spend.CurrencyType(), -spend.Value()); });
    _saveTrigger.RequestSave();
    // Each reward is guarded by itself, so a failure in one still lets the later ones be granted.
    for (const RewardPtr& reward : receive)
        LogFailureOf([&] { _rewardReceiver.Receive(reward); });
    // Moves the list away, so it has to come after the loop.
    _exchanged.OnNext({spend, std::move(receive)});
    return true;
}

int CurrencyExchangeService::MaxCountOfValuableWithPrice(const RewardCurrency& spendForSingleReward) const
{
    const int price = spendForSingleReward.Value();
    // Whole purchases only: a balance of 250 at a price of 100 gives 2. The test for 0 keeps the
    // division from failing.
    return price == 0 ? 0 : _currencies.Data()->GetAmount(spendForSingleReward.CurrencyType()) / price;
}

ReadOnlyReactiveProperty<int> CurrencyExchangeService::GetCurrencyReactiveProperty(CurrencyType currencyType) const
{
    return _currencies.Data()->GetReactiveProperty(currencyType);
}
}
