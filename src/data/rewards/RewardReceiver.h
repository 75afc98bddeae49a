#pragma once

#include "data/rewards/ValuablesSheetData.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "data/sheets/ISheetDataProvider.h"
#include "data/valuables/ValuableStorage.h"

namespace Vasker::Data
{
/// Pays coins and boosters into the balances. Other kinds of reward are received by their own features.
class IRewardReceiver
{
public:
    virtual ~IRewardReceiver() = default;

    /// Asks for a save whatever the reward is, even a null one.
    virtual void Receive(const RewardPtr& reward) = 0;

    /// In their order. It takes a copy, since a balance's watcher may end whoever owns the list.
    virtual void Receive(RewardList rewards) = 0;
};

class RewardReceiver final : public IRewardReceiver
{
public:
    /// Gives the starting amount of each valuable that the player has never had.
    RewardReceiver(const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies,
                   const IUserDataProvider<ValuableStorage<BoosterType>>& boosters,
                   const ISheetDataProvider<ValuablesSheetData>& valuables, ISaveTriggerProvider& saveTrigger);

    void Receive(const RewardPtr& reward) override;
    void Receive(RewardList rewards) override;

private:
    void Seed(const AReward& reward);

    const IUserDataProvider<ValuableStorage<CurrencyType>>& _currencies;
    const IUserDataProvider<ValuableStorage<BoosterType>>& _boosters;
    ISaveTriggerProvider& _saveTrigger;
};
}
