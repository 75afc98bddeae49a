/*
 * Swaps one episode's assets for the next, and keeps the label and the tunes until ReleaseAll.
 */
#include "shell/preloading/GameAssetsLoader.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "data/episodes/EpisodeSettingsExtensions.h"
#include "engine/async/WhenAll.h"

namespace Vasker::Shell
{
Task<> GameAssetsLoader::Preload(SharedEpisodeSettings episodeSettings)
{
    // Released through the old loader because that is the holder of its assets; it has to happen
    // before the pointer is replaced.
    if (_episode)
        _episode->Release();
    _episode = Services.Create<GameConcreteEpisodeLoader>();

    std::vector<Task<>> loads;
    loads.push_back(_episode->Preload(episodeSettings));
    // Only a name new to the set is loaded, so a second episode with the same tune loads just the
    // episode.
    if (_requested.insert(MultipleAssetsLabel()).second)
        loads.push_back(PreloadAllAssets());
    if (const std::string music = MusicAddress(*episodeSettings); _requested.insert(music).second)
        loads.push_back(PreloadAssetsAsync(Provider, *this, LoadRequest::CreateSinge(music, AssetType::AudioClip)));
    return WhenAll(std::move(loads));
}

void GameAssetsLoader::ReleaseAll()
{
    Provider.ReleaseAll(*this);
    _requested.clear();
    _episode.reset();
}
}
