/*
 * Fills the container of the game scene when the scene is entered. It takes the HUD and the camera
 * from the scene itself, then binds the entry point and the services around an episode. State that
 * must not carry over from one episode to the next has to be reset by its service, since the
 * bindings are not renewed between episodes.
 */
#include "engine/di/InstallerComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/boosters/BoostersGameInstaller.h"
#include "episode/camera/CameraInstallers.h"
#include "episode/finish/EpisodeStartAndFinishInstaller.h"
#include "episode/goals/GoalsInstaller.h"
#include "episode/hud/HudPanelsPercentageProviderGame.h"
#include "episode/start/GameCoreInstallers.h"
#include "episode/start/GameSceneEntryPoint.h"
#include "episode/start/SceneCancellationTokenProvider.h"
#include "episode/wrongtaps/WrongMarkerInstaller.h"
#include "shell/Prelude.h"
#include "tutorials/launchers/TutorialInstallers.h"

namespace Vasker::Shell
{
namespace
{
/// The services of the game scene. They serve every episode that is played during one visit.
class GameSceneInstaller final : public InstallerComponent
{
    void InstallBindings(Container& container) override
    {
        container.BindFromScene<HudFacade>();
        // The scene's main camera is passed twice below, so it fills both camera places of the
        // installer.
        const Ref<Camera> camera = Camera::MainOf(container.OwningScene());
        // The percentage provider is created during installation and not on demand, so whatever it
        // takes from the container has to be bound by this point.
        CameraInstallerConcreteScene::InstallBindings(
            container,
            {camera, camera, container.Create<HudPanelsPercentageProviderGame>(), std::make_shared<MapSizeProvider>()});
        // The entry point also answers for ILaunchedEpisodeModelProvider, so replacing it affects
        // those who ask for the launched episode.
        container.Bind<GameSceneEntryPoint, IGameSceneEntryPoint, ILaunchedEpisodeModelProvider>();
        container.Bind<SceneCancellationTokenProvider, ISceneCancellationTokenProvider>();
        GameCoreInstallerGameScene::InstallBindings(container);
        WrongMarkerInstaller::InstallBindings(container);
        BoostersGameInstaller::InstallBindings(container);
        TutorialInstallerGame::InstallBindings(container);
        GoalsInstaller::InstallBindings(container);
        ItemNameBubblesInstaller::InstallBindings(container);
        EpisodeStartAndFinishInstaller::InstallBindings(container);
    }
};

const Registered<GameSceneInstaller> Registration;
}
}
