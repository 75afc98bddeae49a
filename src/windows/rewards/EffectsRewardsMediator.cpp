/*
 * Builds a sample list of rewards from two declared lists of types and hands it either to the
 * service that shows rewards or to the receiver that grants them.
 */
#include "windows/rewards/EffectsRewardsMediator.h"

#include "data/rewards/RewardReceiver.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "windows/rewards/EffectsRewardsService.h"

namespace Vasker::Windows
{
namespace
{
const Registered<EffectsRewardsMediator> Registration;

constexpr int CurrencyAmount = 100;
}

Ref<EffectsRewardsMediator> EffectsRewardsMediator::Create(SceneManager& scenes)
{
    return scenes.Persistent().CreateNode("------EffectsRewards-------")->AddComponent<EffectsRewardsMediator>();
}

void EffectsRewardsMediator::LaunchRewardsEffects()
{
    auto& effects = SceneContainers::Of(*this).Resolve<IEffectsRewardsService>();
    // The task is tied to this component's lifetime, so destroying the component in the middle of
    // a show ends the task too.
    effects.PlayReceive(Listed(10), {.WithBackground = true}).AddTo(Lifetime());
}

void EffectsRewardsMediator::GiveReward() const
{
    SceneContainers::Of(*this).Resolve<IRewardReceiver>().Receive(Listed(1));
}

void EffectsRewardsMediator::DeclareFields(FieldList& fields)
{
    fields.Add("boosterTypes", _boosterTypes).Add("currencyTypes", _currencyTypes);
}

// Boosters come first, then currencies. With the default lists, Listed(10) gives 10 of Hint and
// 100 of Coin. A type listed twice gives two entries, which PlayReceive merges.
RewardList EffectsRewardsMediator::Listed(int boosterAmount) const
{
    RewardList rewards;
    for (const BoosterType type : _boosterTypes)
        rewards.push_back(std::make_shared<RewardBooster>(boosterAmount, type));
    for (const CurrencyType type : _currencyTypes)
        rewards.push_back(std::make_shared<RewardCurrency>(type, CurrencyAmount));
    return rewards;
}
}
