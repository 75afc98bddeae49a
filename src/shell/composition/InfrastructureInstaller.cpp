/*
 * Binds the state machine of the game, the loaders of its assets and the launchers that lead to
 * its scenes. The states are registered with a provider that also picks the first one, depending
 * on developer mode. That provider is created during installation, so the developer settings must
 * be bound before this installer runs.
 */
#include "shell/composition/InfrastructureInstaller.h"

#include "core/states/BootstrapInstaller.h"
#include "core/states/GameStateProvider.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/scene/SceneManager.h"
#include "episode/ports/IDevModeSettings.h"
#include "shell/scenes/Launchers.h"
#include "shell/states/GameSceneStates.h"
#include "shell/states/LobbyStates.h"
#include "shell/states/StartStates.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
namespace
{
// Tells the core which states exist and which of them comes first.
class GameStateProvider final : public GameStateProviderBase
{
public:
    explicit GameStateProvider(const IDevModeSettings& devMode) : _devMode{devMode} {}

    const std::type_info& StartStateType() const override
    {
        // Returning a reference is sound because type_info objects live until the program ends.
        // With IsDevMode set the game starts in DebugModeState, otherwise in BootstrapState.
        return _devMode.IsDevMode() ? typeid(DebugModeState) : typeid(BootstrapState);
    }

private:
    void RegisterStates() override
    {
        // Both possible start states are registered, whichever of them StartStateType returns.
        RegisterState<DebugModeState>();
        RegisterState<BootstrapState>();
        RegisterState<LoadProgressState>();
        RegisterState<DefineFirstProdSceneState>();
        RegisterState<LobbyPreloadSceneState>();
        RegisterState<LobbySceneState>();
        RegisterState<GameScenePreloadState>();
        RegisterState<GameSceneState>();
    }

    const IDevModeSettings& _devMode;
};

// Shares its name with the installer in Core, hence the explicit qualification in the call below.
struct BootstrapInstaller
{
    static void InstallBindings(Container& container)
    {
        // Create resolves IDevModeSettings here and now, which is why DevModeInstaller comes
        // earlier in CommonInstaller.
        Core::BootstrapInstaller::InstallBindings(container, {container.Create<GameStateProvider>()});
        container.Bind<AssetCatalogSceneLoader, ISceneLoader>();
        container.Bind<LoaderOverlayService, ILoaderOverlayService>();
        container.Bind<SceneTransition>();
    }
};
}

void InfrastructureInstaller::InstallBindings(Container& container)
{
    BootstrapInstaller::InstallBindings(container);
    container.Bind<CommonAssetsLoader, ICommonAssetsLoader>();
    container.Bind<LobbyAssetsLoader, ILobbyAssetsLoader>();
    container.Bind<GameAssetsLoader, IGameAssetsLoader>();
    container.Bind<LobbyLauncher, ILobbyLauncher>();
    container.Bind<EpisodeLauncher, IEpisodeLauncher>();
    container.Bind<GameLoadAndLaunchService, IGameLoadAndLaunchService>();
    container.Bind<EpisodeSettingsFactory, IEpisodeSettingsFactory>();
}
}
