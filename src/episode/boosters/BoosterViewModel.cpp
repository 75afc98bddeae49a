/*
 * Keeps the state of one booster's button in step with the player's unlocks and balance, and
 * carries out its clicks. Bind has to come before the first click, since it sets the type that is
 * run and charged. A click either reports that there is not enough, or runs the booster, announces
 * it and then charges.
 */
#include "episode/boosters/BoosterViewModel.h"

#include "data/boosters/MessageBoosterNotEnoughOnClick.h"
#include "engine/base/ScopeExit.h"
#include "engine/di/Container.h"
#include "episode/boosters/BoosterService.h"
#include "episode/start/IGameSceneEntryPoint.h"

namespace Vasker::Episode
{
BoosterViewModel::BoosterViewModel(const IUserDataProvider<BoostersUnlockedUserModel>& unlocks,
                                   const IUserDataProvider<ValuableStorage<BoosterType>>& balances,
                                   IBoosterService& boosters, const ILaunchedEpisodeModelProvider& launched,
                                   IMessageBrokerService& broker, ISaveTriggerProvider& saveTrigger,
                                   const IDevModeSettings& devMode)
    : _unlocks{unlocks.Data()}, _balances{balances.Data()}, _boosters{boosters}, _launched{launched}, _broker{broker},
      _saveTrigger{saveTrigger}, _devMode{devMode}
{
}

void BoosterViewModel::Bind(BoosterType type)
{
    const auto showAmount = [this](int amount) {
        _amount.Set(amount);
        UpdateIsNotEnough();
    };

    // Drops the subscriptions of an earlier Bind, so that the former type no longer changes this
    // button.
    _binding.Clear();
    _type = type;
    _isActive.Set(_unlocks->IsUnlocked(type));
    // Set before the amount is subscribed to, because showAmount derives IsNotEnough from it and a
    // later change of this flag would not recompute that.
    _isInfinity.Set(_devMode.WithFreeBoosters());
    _balances->GetReactiveProperty(type).Subscribe(showAmount).AddTo(_binding);
    _unlocks->UnlockedObservable()
        .Where([type](BoosterType unlocked) { return unlocked == type; })
        .Subscribe([this] { _isActive.Set(true); })
        .AddTo(_binding);
}

void BoosterViewModel::HandleClick()
{
    if (_isNotEnough.Value())
        return _broker.Publish(MessageBoosterNotEnoughOnClick{});
    if (!_boosters.TryExecute(_type))
        return;

    // It has done its work, so it is paid for also when a receiver fails.
    const ScopeExit charge{[this] { ChargeAmount(); }};
    // The charge waits for the end of the scope, so it comes after Publish has returned or thrown.
    _broker.Publish(MessageBoosterApplied{_type, _launched.EpisodeModel()});
}

void BoosterViewModel::SetFree(bool isFree)
{
    _isFreeUsage.Set(isFree);
    // With 0 left and no infinity, free use clears IsNotEnough, and taking it back sets it again.
    UpdateIsNotEnough();
}

void BoosterViewModel::ChargeAmount()
{
    if (CostsOne())
        _balances->ChangeAmount(_type, -1);
    _unlocks->HandleUsingBooster(_type);
    _saveTrigger.RequestSave();
}

std::shared_ptr<BoosterViewModel> BoosterViewModel::Factory::Create() const
{
    return _container.Create<BoosterViewModel>();
}
}
