/*
 * Keeps which boosters are unlocked and how often each was used, and maps both to JSON. Unlocks go
 * through TryUnlock, also those that were read, so a type is listed and announced once.
 */
#include "data/boosters/BoostersUnlockedUserModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <limits>

namespace Vasker::Data
{
bool BoostersUnlockedUserModel::IsUnlocked(BoosterType type) const
{
    return std::ranges::find(_unlockedBoosters, type) != _unlockedBoosters.end();
}

void BoostersUnlockedUserModel::TryUnlock(BoosterType type)
{
    if (IsUnlocked(type))
        return;
    // Added before the announcement, so a subscriber that asks IsUnlocked gets true.
    _unlockedBoosters.push_back(type);
    _unlockedObservable.OnNext(type);
}

bool BoostersUnlockedUserModel::ContainsUsedTimes(BoosterType type) const
{
    return _usedTimes.contains(static_cast<int>(type));
}

ReadOnlyReactiveProperty<int> BoostersUnlockedUserModel::UsedTimes(BoosterType type)
{
    // Creates the counter if the type has none, after which ContainsUsedTimes is true for it.
    return _usedTimes[static_cast<int>(type)];
}

void BoostersUnlockedUserModel::HandleUsingBooster(BoosterType type)
{
    ReactiveProperty<int>& count = _usedTimes[static_cast<int>(type)];
    // Stops at the largest int, as one more would overflow.
    if (count.Value() < std::numeric_limits<int>::max())
        count.Set(count.Value() + 1);
}

void BoostersUnlockedUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("_unlockedBoosters", _unlockedBoosters).Add("_usedTimes", _usedTimes);
}

// Empties the list before refilling it; otherwise TryUnlock would find every type present and
// announce none.
void BoostersUnlockedUserModel::OnRead()
{
    // A booster that is listed twice would get two buttons.
    for (const BoosterType type : std::exchange(_unlockedBoosters, {}))
        TryUnlock(type);
}
}
