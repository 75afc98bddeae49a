#pragma once

#include "data/valuables/ValuableTypes.h"
#include "engine/base/OrderedMap.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// Which boosters the player has been given, and how often each was used.
class BoostersUnlockedUserModel
{
public:
    /// In the order of unlocking.
    const std::vector<BoosterType>& UnlockedBoosters() const { return _unlockedBoosters; }
    Observable<BoosterType> UnlockedObservable() const { return _unlockedObservable.AsObservable(); }
    bool IsUnlocked(BoosterType type) const;
    void TryUnlock(BoosterType type);

    bool ContainsUsedTimes(BoosterType type) const;

    /// Adds a count of 0 where there is none.
    ReadOnlyReactiveProperty<int> UsedTimes(BoosterType type);
    void HandleUsingBooster(BoosterType type);

    void DeclareMembers(JsonMembers& members);
    void OnRead();

private:
    std::vector<BoosterType> _unlockedBoosters;

    /// By the booster's number, because an enum key would be saved by its name.
    OrderedMap<int, ReactiveProperty<int>> _usedTimes;
    Subject<BoosterType> _unlockedObservable;
};
}
