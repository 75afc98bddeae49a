/*
 * Pays rewards into the currency and booster balances and asks for them to be saved. The
 * constructor first seeds the starting amounts, and Receive then adds to the same balances. Each
 * payment fetches the storage through Data() again, so it follows a model that was replaced
 * meanwhile.
 */
#include "data/rewards/RewardReceiver.h"

#include "core/errors/Errors.h"
#include "data/rewards/RewardExtensions.h"
#include "engine/base/ScopeExit.h"

namespace Vasker::Data
{
RewardReceiver::RewardReceiver(const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies,
                               const IUserDataProvider<ValuableStorage<BoosterType>>& boosters,
                               const ISheetDataProvider<ValuablesSheetData>& valuables,
                               ISaveTriggerProvider& saveTrigger)
    : _currencies{currencies}, _boosters{boosters}, _saveTrigger{saveTrigger}
{
    const SheetRows<ValuablesSheetData>& rows = valuables.SheetData();
    // Must come before begin() is dereferenced below, which is undefined for an empty table.
    if (rows.empty())
        throw KeyNotFound{"The table ValuablesSheetData has no rows."};

    for (const auto& reward : AmountRewardsOf(rows.begin()->second->InitialAmounts()))
        Seed(*reward);
    _saveTrigger.RequestSave();
}

void RewardReceiver::Receive(const RewardPtr& reward)
{
    // The balance has changed by the time one of its watchers fails.
    const ScopeExit save{[this] { _saveTrigger.RequestSave(); }};

    // A null reward fails both casts, as does one of another kind, so neither balance changes.
    if (const auto* booster = dynamic_cast<const RewardBooster*>(reward.get()))
        _boosters.Data()->ChangeAmount(booster->BoosterType(), booster->Value());
    else if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward.get()))
        _currencies.Data()->ChangeAmount(currency->CurrencyType(), currency->Value());
}

void RewardReceiver::Receive(RewardList rewards)
{
    // An exception ends the loop: if the second of three rewards fails, the first stays paid and
    // the third is never tried.
    for (const RewardPtr& reward : rewards)
        Receive(reward);
}

void RewardReceiver::Seed(const AReward& reward)
{
    // Adds only what is missing, because the constructor also runs for a player with saved
    // balances; ChangeAmount would pay the starting amount again.
    if (const auto* booster = dynamic_cast<const RewardBooster*>(&reward))
        _boosters.Data()->AddNewValuableIfNotExists(booster->BoosterType(), booster->Value());
    else if (const auto* currency = dynamic_cast<const RewardCurrency*>(&reward))
        _currencies.Data()->AddNewValuableIfNotExists(currency->CurrencyType(), currency->Value());
    else
        throw ArgumentOutOfRange{"reward", "A player can start with coins and boosters only."};
}
}
