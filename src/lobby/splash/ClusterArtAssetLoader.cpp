/*
 * Loads a splash's two prefabs, the shared root and the chapter's own art, ahead of the launcher,
 * and skips both when the policy says that the chapter's splash has been shown.
 */
#include "lobby/splash/ClusterArtAssetLoader.h"

#include <fmt/core.h>

namespace Vasker::Lobby
{
namespace
{
LoadRequest RequestFor(const std::string& name)
{
    return LoadRequest::CreateSinge("Game/ClusterSplashScreens/Prefabs/" + name + ".prefab", AssetType::SceneObject);
}
}

std::string ClusterArtAssetAddresses::GetConcreteClusterPrefabAddress(int number) const
{
    // Chapter 3 gives "Splash_Screens_Chapter_3". RequestFor adds the folder and the extension for
    // loading, while the presenter looks the art up by this bare name.
    return fmt::format(PrefabNamePlaceholder, number);
}

ClusterArtAssetLoader::ClusterArtAssetLoader(IAssetsProvider& assets, const IClusterArtAssetAddresses& addresses,
                                             const IClusterArtMomentPolicy& policy)
    : _assets{assets}, _addresses{addresses}, _policy{policy}
{
}

Task<> ClusterArtAssetLoader::Preload(SharedEpisodeSettings episodeSettings)
{
    const int number = episodeSettings->SeasonNumber();
    if (!_policy.NeedCluster(number))
        co_return;
    // Both are held in this loader's name, so that one ReleaseAll lets them go together.
    co_await _assets.PreloadAssetsAsync(*this, {RequestFor(_addresses.RootPrefabAddress()),
                                                RequestFor(_addresses.GetConcreteClusterPrefabAddress(number))});
}
}
