#include "shell/preloading/LobbyAssetsLoader.h"

#include "engine/async/WhenAll.h"

namespace Vasker::Shell
{
LobbyAssetsLoader::LobbyAssetsLoader(Container& container, IAssetsProvider& assets,
                                     std::vector<ILobbyFeatureAssetLoader*> features)
    : AssetsLoaderBase{"Lobby", container, assets}, _features{std::move(features)}
{
}

Task<> LobbyAssetsLoader::LoadAssets()
{
    std::vector<Task<>> loads;
    loads.push_back(PreloadAllAssets());
    for (ILobbyFeatureAssetLoader* feature : _features)
        loads.push_back(feature->Preload());
    return WhenAll(std::move(loads));
}

void LobbyAssetsLoader::ReleaseAll()
{
    Provider.ReleaseAll(*this);
    for (ILobbyFeatureAssetLoader* feature : _features)
        feature->ReleaseAll();
}
}
