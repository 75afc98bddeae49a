/*
 * Loads character assets by ID and collects the IDs that the lobby needs from the classic seasons.
 * Each load is registered under the loader itself as holder, which is what lets ReleaseAll find
 * them later.
 */
#include "lobby/characters/CharacterAssetLoaders.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/async/WhenAll.h"

namespace Vasker::Lobby
{
Task<> Characters2DAssetsLoaderTransient::Preload(const std::vector<std::string>& characterIDs)
{
    // One preload each, so that a damaged character does not take the others with it.
    std::vector<Task<>> loads;
    for (const std::string& id : characterIDs)
        loads.push_back(PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(id, AssetType::SceneObject)));
    return WhenAll(std::move(loads));
}

Task<> AllSeasonsCharactersPreloader::Preload()
{
    std::vector<std::string> characterIDs;
    for (const SheetRow<ISeasonData>& season : _seasons.All(GameModeType::Classic))
    {
        // Chapters with any other status are skipped, so their characters are not preloaded here.
        if (season->Status() == SeasonStatus::InGame)
            characterIDs.push_back(season->Character());
    }
    return _characters->Preload(characterIDs);
}
}
