/*
 * Fills the container with the services that are shared by the scenes, mostly by calling the
 * installer of each feature in turn. The order of the calls matters twice: some installers create
 * objects at once from what is already bound, and the services are later initialised in the order
 * of their binding. Scene installers such as GameSceneInstaller and LobbyInstaller add the
 * services that last for one visit.
 */
#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "core/logging/LoggerInstaller.h"
#include "core/messages/MessageInstaller.h"
#include "core/network/NetworkInstallers.h"
#include "core/time/TimeServiceInstaller.h"
#include "core/timers/TimerServicesInstaller.h"
#include "data/dailyreset/RewardsTimerServicesInstaller.h"
#include "data/rewards/RewardsInstaller.h"
#include "data/saving/UserDataInstaller.h"
#include "data/seasons/SeasonsInstaller.h"
#include "data/settings/LocalSettingsInstaller.h"
#include "data/sheets/SheetDataOrderedInstaller.h"
#include "engine/di/InstallerComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/camera/CameraInstallers.h"
#include "episode/start/GameCoreInstallers.h"
#include "lobby/alerts/UINavigationButtonAlertViewFactory.h"
#include "lobby/chapters/SeasonsUnlocker.h"
#include "lobby/characters/CharactersCommonInstaller.h"
#include "lobby/collections/CollectionsInstaller.h"
#include "lobby/dialogues/DialoguesCommonInstaller.h"
#include "lobby/diary/DiaryInstaller.h"
#include "lobby/splash/ClusterArtInstaller.h"
#include "shell/analytics/AnalyticsInstaller.h"
#include "shell/audio/AudioInstaller.h"
#include "shell/composition/InfrastructureInstaller.h"
#include "shell/devmode/DevModeInstaller.h"
#include "shell/notifications/PushNotifications.h"
#include "shell/pause/GamePauseProvider.h"
#include "shell/scenes/ScenesCanvasCameraSetup.h"
#include "tutorials/launchers/TutorialInstallers.h"
#include "tutorials/service/TutorialService.h"
#include "windows/ads/AdsInstaller.h"
#include "windows/purchases/PurchaseModelsInstaller.h"
#include "windows/rewards/EffectsRewardsInstaller.h"
#include "windows/shop/ShopInstallers.h"

namespace Vasker::Shell
{
namespace
{
/// Every service that outlives a scene.
///
/// Eager services are created, and all are initialised, in this order. One that reads a balance must come after
/// RewardsInstaller, or a new player would keep the 0 that it finds instead of the starting amount.
class CommonInstaller final : public InstallerComponent
{
    void InstallBindings(Container& container) override
    {
        SheetDataOrderedInstaller::InstallBindings(container);
        // Must come before InfrastructureInstaller. That one creates its GameStateProvider during
        // installation, and the provider's constructor takes the IDevModeSettings bound here.
        DevModeInstaller::InstallBindings(container);
        InfrastructureInstaller::InstallBindings(container);
        TimerServicesInstaller::InstallBindings(container);
        TimeServiceInstaller::InstallBindings(container);
        UserDataInstaller::InstallBindings(container);
        ContentDownloaderInstaller::InstallBindings(container);
        AssetsManagementInstaller::InstallBindings(container, {});
        MessageInstaller::InstallBindings(container);
        LocalSettingsInstaller::InstallBindings(container);
        // Receives the object that carries this component, besides the container.
        ServerTimeInstaller::InstallBindings(container, HostObject());
        NetworkServicesInstaller::InstallBindings(container);
        // The cameras, the game core and the tutorials are each split in two. The parts installed
        // here outlive a scene, and GameSceneInstaller calls the counterparts for its own:
        // CameraInstallerConcreteScene, GameCoreInstallerGameScene and TutorialInstallerGame.
        CameraInstallerProjectContext::InstallBindings(container);
        GameCoreInstallerCommon::InstallBindings(container);
        // A new service that reads a balance belongs below this line. Moved above it, the service
        // would be initialised while a new player's balance is still 0.
        RewardsInstaller::InstallBindings(container);
        // Eager, so it is created even if no other service asks for it. The same holds for the
        // other two eager bindings below.
        container.Bind<GamePauseProvider, IGamePauseProvider>().Eager();
        PurchaseModelsInstaller::InstallBindings(container);
        ShopInstaller::InstallBindings(container);
        AdsInstaller::InstallBindings(container);
        ShopContentCommonInstaller::InstallBindings(container);
        AudioInstaller::InstallBindings(container);
        RewardsTimerServicesInstaller::InstallBindings(container);
        LoggerInstaller::InstallBindings(container);
        TutorialInstaller::InstallBindings(container);
        EffectsRewardsInstaller::InstallBindings(container);
        AnalyticsInstaller::InstallBindings(container);
        SeasonsInstaller::InstallBindings(container);
        DialoguesCommonInstaller::InstallBindings(container);
        CharactersCommonInstaller::InstallBindings(container);
        CollectionsInstaller::InstallBindings(container);
        // Bound under its own class alone, with no interface for others to ask for.
        container.Bind<PushNotificationsInitializer>().Eager();
        container.Bind<UINavigationButtonAlertViewFactory, IUINavigationButtonAlertViewFactory>();
        container.Bind<ScenesCanvasCameraSetup>().Eager();
        container.Bind<SeasonsUnlocker, ISeasonsUnlocker>();
        DiaryInstaller::InstallBindings(container);
        ClusterArtInstaller::InstallBindings(container);
    }
};

// Defined for the effect of its construction, which registers the class. The class is in an
// unnamed namespace, so no other source file can name it.
const Registered<CommonInstaller> Registration;
}
}
