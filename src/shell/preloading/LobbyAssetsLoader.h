#pragma once

#include "lobby/ports/FeatureAssetLoaders.h"
#include "shell/preloading/AssetsLoaderBase.h"

#include <optional>

namespace Vasker::Shell
{
/// The lobby's label, and what each of its features loads for itself.
class ILobbyAssetsLoader : public virtual IAssetsHolder
{
public:
    /// Begins to load the label for the next LoadAssets, so that it comes while something else loads. What the
    /// features load waits for LoadAssets, since it depends on services that may not have been initialised yet.
    virtual void BeginLoadingLabel() = 0;

    virtual Task<> LoadAssets() = 0;

    /// Also ends a load of the label that was begun and not yet waited for.
    virtual void ReleaseAll() = 0;
};

class LobbyAssetsLoader final : public AssetsLoaderBase, public ILobbyAssetsLoader
{
public:
    LobbyAssetsLoader(Container& container, IAssetsProvider& assets, std::vector<ILobbyFeatureAssetLoader*> features);

    void BeginLoadingLabel() override;
    Task<> LoadAssets() override;
    void ReleaseAll() override;

private:
    std::vector<ILobbyFeatureAssetLoader*> _features;
    std::optional<Task<>> _label;
};
}
