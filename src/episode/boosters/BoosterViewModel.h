#pragma once

#include "core/messages/MessageBroker.h"
#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "episode/ports/IDevModeSettings.h"

namespace Vasker::Episode
{
class IBoosterService;
class ILaunchedEpisodeModelProvider;

/// What one booster's button shows, and what a click on it does and costs.
class BoosterViewModel
{
public:
    class Factory;

    BoosterViewModel(const IUserDataProvider<BoostersUnlockedUserModel>& unlocks,
                     const IUserDataProvider<ValuableStorage<BoosterType>>& balances, IBoosterService& boosters,
                     const ILaunchedEpisodeModelProvider& launched, IMessageBrokerService& broker,
                     ISaveTriggerProvider& saveTrigger, const IDevModeSettings& devMode);

    /// The booster is unlocked.
    ReadOnlyReactiveProperty<bool> IsActive() const { return _isActive; }
    ReadOnlyReactiveProperty<int> Amount() const { return _amount; }
    ReadOnlyReactiveProperty<bool> IsInfinity() const { return _isInfinity; }

    /// None is left, and a use would cost one.
    ReadOnlyReactiveProperty<bool> IsNotEnough() const { return _isNotEnough; }
    ReadOnlyReactiveProperty<bool> IsFreeUsage() const { return _isFreeUsage; }
    Observable<> Attracted() const { return _attracted.AsObservable(); }

    void Bind(BoosterType type);

    /// Uses the booster, or asks for the shop when there is not enough.
    void HandleClick();

    /// Has the button catch the player's eye.
    void Attract() { _attracted.OnNext(); }

    /// Every use is free until this is taken back.
    void SetFree(bool isFree);

    /// Takes one unless the use is free, counts the use either way, and asks for a save.
    void ChargeAmount();

    void Dispose() { _binding.Dispose(); }

private:
    bool CostsOne() const { return !_isInfinity.Value() && !_isFreeUsage.Value(); }
    void UpdateIsNotEnough() { _isNotEnough.Set(_amount.Value() == 0 && CostsOne()); }

    std::shared_ptr<BoostersUnlockedUserModel> _unlocks;
    std::shared_ptr<ValuableStorage<BoosterType>> _balances;
    IBoosterService& _boosters;
    const ILaunchedEpisodeModelProvider& _launched;
    IMessageBrokerService& _broker;
    ISaveTriggerProvider& _saveTrigger;
    const IDevModeSettings& _devMode;

    BoosterType _type{};
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<int> _amount;
    ReactiveProperty<bool> _isInfinity;
    ReactiveProperty<bool> _isNotEnough;
    ReactiveProperty<bool> _isFreeUsage;
    Subject<> _attracted;
    CompositeDisposable _binding;
};

class BoosterViewModel::Factory
{
public:
    explicit Factory(Container& container) : _container{container} {}

    std::shared_ptr<BoosterViewModel> Create() const;

private:
    Container& _container;
};
}
