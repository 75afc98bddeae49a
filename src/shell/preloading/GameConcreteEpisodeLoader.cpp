#include "shell/preloading/GameConcreteEpisodeLoader.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/async/WhenAll.h"
#include "episode/items/DecorViewInteractable.h"

#include <set>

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

Task<> GameConcreteEpisodeLoader::PreloadEpisode(SharedEpisodeSettings settings)
{
    const std::string address = _addresses.FullAddress(*settings);
    co_await PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(address, AssetType::SceneObject));

    const std::string name = _addresses.PrefabName(*settings);
    if (!_assets.HasAsset<Template>(name))
        throw std::runtime_error{"The template \"" + address + "\" could not be loaded"};

    // One preload each, so that a missing icon or sound does not take the others with it.
    std::vector<Task<>> loads;
    Node& root = _assets.GetAsset<Template>(name)->Root();
    for (const std::string& id : _configs.CreateFromEpisodePrefab(root)->AllSearchedItemIDs())
        loads.push_back(PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(id + "_ui", AssetType::Sprite)));
    // Only the voices of the animals in this scene: each takes milliseconds to decode, and the game has forty.
    std::set<std::string> voices;
    for (const Ref<Episode::DecorViewInteractableWithSound>& animal :
         root.GetComponentsInChildren<Episode::DecorViewInteractableWithSound>(Inactive::Include))
        voices.insert(animal->ID());
    for (const std::string& voice : voices)
        loads.push_back(PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(voice, AssetType::AudioClip)));
    co_await WhenAll(std::move(loads));
}
}
