#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeConfig.h"
#include "lobby/ports/FeatureAssetLoaders.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// Owns one episode's template, the icons of its goals and the voices of its animals, and has the game's features load
/// what they need for it.
class GameConcreteEpisodeLoader final : public IAssetsHolder
{
public:
    GameConcreteEpisodeLoader(IAssetsProvider& assets, const IEpisodeAddressProvider& addresses,
                              const IEpisodeConfigFactory& configs,
                              std::vector<IGameSceneFeatureAssetLoader*> features);

    /// Fails when the template cannot be loaded.
    Task<> Preload(SharedEpisodeSettings settings);

    /// What the features have loaded stays theirs.
    void Release() { _assets.ReleaseAll(*this); }

private:
    Task<> PreloadEpisode(SharedEpisodeSettings settings);

    IAssetsProvider& _assets;
    const IEpisodeAddressProvider& _addresses;
    const IEpisodeConfigFactory& _configs;
    std::vector<IGameSceneFeatureAssetLoader*> _features;
};
}
