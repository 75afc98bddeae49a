#pragma once

#include "data/rewards/Reward.h"
#include "engine/scene/Component.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// A developer's aid, to be put on any node of a running game. The game itself never creates one.
class EffectsRewardsMediator final : public Component
{
public:
    /// Presents 10 of each listed booster and 100 of each listed currency, and grants nothing.
    void LaunchRewardsEffects();

    /// Grants 1 of each listed booster and 100 of each listed currency, and shows nothing.
    void GiveReward() const;

private:
    void DeclareFields(FieldList& fields) override;
    RewardList Listed(int boosterAmount) const;

    std::vector<BoosterType> _boosterTypes{BoosterType::Hint};
    std::vector<CurrencyType> _currencyTypes{CurrencyType::Coin};
};
}
