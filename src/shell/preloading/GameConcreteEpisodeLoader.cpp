/*
 * Loads an episode in two stages: first its template, then the icons and voices that the template
 * leads to. The features' loads are started next to this, and the returned task waits for them
 * all. The loader is the holder of what it asks for itself, so Release gives back the template,
 * icons and voices together.
 */
#include "shell/preloading/GameConcreteEpisodeLoader.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/async/WhenAll.h"
#include "shell/preloading/EpisodeLeads.h"

namespace Vasker::Shell
{
GameConcreteEpisodeLoader::GameConcreteEpisodeLoader(IAssetsProvider& assets, const IEpisodeAddressProvider& addresses,
                                                     const IEpisodeConfigFactory& configs,
                                                     std::vector<IGameSceneFeatureAssetLoader*> features)
    : _assets{assets}, _addresses{addresses}, _configs{configs}, _features{std::move(features)}
{
}

Task<> GameConcreteEpisodeLoader::Preload(SharedEpisodeSettings settings)
{
    std::vector<Task<>> loads;
    loads.push_back(PreloadEpisode(settings));
    for (IGameSceneFeatureAssetLoader* feature : _features)
        loads.push_back(feature->Preload(settings));
    return WhenAll(std::move(loads));
}

// The shared settings are taken by value, so they are still there when they are read again after
// the first wait.
Task<> GameConcreteEpisodeLoader::PreloadEpisode(SharedEpisodeSettings settings)
{
    const std::string address = _addresses.FullAddress(*settings);
    co_await PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(address, AssetType::SceneObject));

    const std::string name = _addresses.PrefabName(*settings);
    // A failed load is not reported by the wait, so the lookup shows whether the template came.
    // Loading goes by the full address, the lookup by the prefab name.
    if (!_assets.HasAsset<Template>(name))
        throw std::runtime_error{"The template \"" + address + "\" could not be loaded"};

    // One preload each, so that a missing icon or sound does not take the others with it. The template's load has asked
    // for them already; these hold them for the episode.
    std::vector<Task<>> loads;
    for (const ITemplateLeads::Lead& lead : EpisodeLeads::Of(_assets.GetAsset<Template>(name)->Root(), _configs))
    {
        // EpisodeLeads gives only sprites and clips; a lead of any further kind would be loaded as
        // a sprite here.
        const AssetType type = lead.Kind == AssetKind::AudioClip ? AssetType::AudioClip : AssetType::Sprite;
        loads.push_back(PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(lead.Name, type)));
    }
    co_await WhenAll(std::move(loads));
}
}
