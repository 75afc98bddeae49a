#pragma once

#include "lobby/ports/FeatureAssetLoaders.h"
#include "shell/preloading/AssetsLoaderBase.h"

namespace Vasker::Shell
{
/// The lobby's label, and what each of its features loads for itself.
class ILobbyAssetsLoader : public virtual IAssetsHolder
{
public:
    virtual Task<> LoadAssets() = 0;
    virtual void ReleaseAll() = 0;
};

class LobbyAssetsLoader final : public AssetsLoaderBase, public ILobbyAssetsLoader
{
public:
    LobbyAssetsLoader(Container& container, IAssetsProvider& assets, std::vector<ILobbyFeatureAssetLoader*> features);

    Task<> LoadAssets() override;
    void ReleaseAll() override;

private:
    std::vector<ILobbyFeatureAssetLoader*> _features;
};
}
