/*
 * Registers the splash's parts with the container, mostly under the interfaces through which they
 * ask for one another.
 */
#include "lobby/splash/ClusterArtInstaller.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "lobby/splash/ClusterStartArtLauncher.h"

namespace Vasker::Lobby
{
void ClusterArtInstaller::InstallBindings(Container& container)
{
    container.Bind<ClusterArtMomentPolicy, IClusterArtMomentPolicy>();
    container.Bind<ClusterArtAssetAddresses, IClusterArtAssetAddresses>();
    container.Bind<ClusterArtPresenter::Factory>();
    // The launcher releases through the first interface. A preload through the second has to reach
    // the same object, since the assets are held in its name.
    container.Bind<ClusterArtAssetLoader, IClusterArtAssetLoader, IGameSceneFeatureAssetLoader>();
    container.Bind<ClusterStartArtLauncher, IClusterStartArtLauncher, IEpisodeStartFeatureLauncher>();
}
}
