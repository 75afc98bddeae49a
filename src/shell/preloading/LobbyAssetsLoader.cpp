/*
 * Loads the lobby's label and its features' assets together, taking over a label load that was
 * begun early.
 */
#include "shell/preloading/LobbyAssetsLoader.h"

#include "engine/async/WhenAll.h"

namespace Vasker::Shell
{
LobbyAssetsLoader::LobbyAssetsLoader(Container& container, IAssetsProvider& assets,
                                     std::vector<ILobbyFeatureAssetLoader*> features)
    : AssetsLoaderBase{"Lobby", container, assets}, _features{std::move(features)}
{
}

void LobbyAssetsLoader::BeginLoadingLabel()
{
    // A second call before LoadAssets keeps the load already begun.
    if (!_label)
        _label = PreloadAllAssets();
}

Task<> LobbyAssetsLoader::LoadAssets()
{
    std::vector<Task<>> loads;
    loads.push_back(_label ? std::move(*_label) : PreloadAllAssets());
    // Moving the task out leaves the optional filled. Unless it is emptied, the next LoadAssets
    // would take a spent task.
    _label.reset();
    for (ILobbyFeatureAssetLoader* feature : _features)
        loads.push_back(feature->Preload());
    return WhenAll(std::move(loads));
}

void LobbyAssetsLoader::ReleaseAll()
{
    _label.reset();
    Provider.ReleaseAll(*this);
    for (ILobbyFeatureAssetLoader* feature : _features)
        feature->ReleaseAll();
}
}
