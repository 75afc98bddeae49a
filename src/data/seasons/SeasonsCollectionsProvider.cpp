/*
 * Turns a game mode into its season collection, resolving it from the container on first request
 * and keeping it in that mode's optional. Both public lookups and the typed one pass through the
 * same switch, so a mode's typed collection and its wrapper always belong together.
 */
#include "data/seasons/SeasonsCollectionsProvider.h"

#include "data/seasons/SeasonsCollectionWrapper.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
const ISeasonsCollection<ISeasonData>& SeasonsCollectionsProvider::GetSeasonsCollection(GameModeType gameModeType) const
{
    return *CollectionsOf(gameModeType).Wrapper;
}

const ISeasonsCollection<>& SeasonsCollectionsProvider::GetTypedCollection(GameModeType gameModeType) const
{
    return CollectionsOf(gameModeType).Typed;
}

template <class T>
const SeasonsCollectionsProvider::Collections& SeasonsCollectionsProvider::GetOrResolve(
    std::optional<Collections>& kept) const
{
    if (!kept)
    {
        const auto& typed = _container.Resolve<ISeasonsCollection<T>>();
        // The wrapper keeps a reference to typed, so the two are stored as a pair.
        kept.emplace(typed, ConvertToISeasonData(typed));
    }
    return *kept;
}

const SeasonsCollectionsProvider::Collections& SeasonsCollectionsProvider::CollectionsOf(
    GameModeType gameModeType) const
{
    switch (gameModeType)
    {
    case GameModeType::Classic:
        return GetOrResolve<SeasonClassicData>(_classic);
    case GameModeType::Premium:
        return GetOrResolve<SeasonPremiumData>(_premium);
    }
    // Reached by a value that has no case above.
    throw ArgumentOutOfRange{"gameModeType", static_cast<int>(gameModeType)};
}
}
