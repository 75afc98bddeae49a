#pragma once

#include "shell/preloading/AssetsLoaderBase.h"
#include "shell/preloading/GameConcreteEpisodeLoader.h"

#include <set>

namespace Vasker::Shell
{
/// The game scene's label, the chapter's tune and the episode.
class IGameAssetsLoader
{
public:
    virtual ~IGameAssetsLoader() = default;

    /// Releases the previous episode first. Fails when the new one cannot be loaded.
    virtual Task<> Preload(SharedEpisodeSettings episodeSettings) = 0;
    virtual void ReleaseAll() = 0;
};

class GameAssetsLoader final : public AssetsLoaderBase, public IGameAssetsLoader
{
public:
    GameAssetsLoader(Container& container, IAssetsProvider& assets) : AssetsLoaderBase{"Game", container, assets} {}

    Task<> Preload(SharedEpisodeSettings episodeSettings) override;
    void ReleaseAll() override;

private:
    std::unique_ptr<GameConcreteEpisodeLoader> _episode;

    /// The label and the tunes asked for since the last release. Asking again for each episode would pile up handles.
    std::set<std::string> _requested;
};
}
