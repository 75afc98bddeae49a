#pragma once

#include "data/rewards/Reward.h"
#include "engine/scene/Component.h"
#include "windows/Prelude.h"

namespace Vasker::Engine
{
class SceneManager;
}

namespace Vasker::Windows
{
/// A developer's aid. The game itself never creates one.
class EffectsRewardsMediator final : public Component
{
public:
    /// On a node of its own, which outlives the scenes.
    static Ref<EffectsRewardsMediator> Create(SceneManager& scenes);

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
