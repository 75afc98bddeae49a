/*
 * Binds the HUD's controller, the tabs and the screens for the lobby's container. The eager
 * bindings come to life without being asked for, so the order of their lines matters.
 */
#include "lobby/navigation/LobbyTabsWithScreensInstaller.h"

#include "lobby/navigation/LobbyHudController.h"
#include "lobby/navigation/screens/LobbyScreenPresenterFactory.h"
#include "lobby/navigation/screens/LobbyScreensController.h"
#include "lobby/navigation/tabs/LobbyTabAlertSetup.h"
#include "lobby/navigation/tabs/LobbyTabBinder.h"
#include "lobby/navigation/tabs/LobbyTabFactories.h"
#include "lobby/navigation/tabs/LobbyTabsController.h"

namespace Vasker::Lobby
{
void LobbyTabsWithScreensInstaller::InstallBindings(Container& container)
{
    // Before the screens' controller, so that it hears of the first screen.
    container.Bind<LobbyHudController>().Eager();
    container.Bind<LobbyTabViewFactory, ILobbyTabViewFactory, ILobbyTabRectProvider>();
    container.Bind<LobbyTabBinder>();
    // Other classes ask for the interfaces; the coin button, for one, is injected with
    // ILobbyTabsController.
    container.Bind<LobbyTabsController, ILobbyTabsController, ICurrentLobbyTabProvider>().Eager();
    // Supplies the order of the slots, with Home in the middle.
    container.Bind<LobbyFeaturesList, ILobbyFeaturesList>();
    container.Bind<LobbyTabsRootFactory, ILobbyTabsRootFactory>();
    container.Bind<LobbyScreenPresenterFactory, ILobbyScreenPresenterFactory>();
    // Has to stay below the HUD's controller: a first selection that went unheard would leave the
    // buttons as the scene has them.
    container.Bind<LobbyScreensController, ILobbyScreensController>().Eager();
    container.Bind<LobbyTabAlertSetup, ILobbyTabAlertSetup>();
}
}
