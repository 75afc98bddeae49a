/*
 * Binds the lessons' classes to the interfaces that others ask for, split into a shared set, a
 * lobby set and a game set.
 */
#include "tutorials/launchers/TutorialInstallers.h"

#include "engine/di/SceneContainers.h"
#include "tutorials/launchers/TutorialGamePlayLauncher.h"
#include "tutorials/launchers/TutorialLobbyLauncher.h"
#include "tutorials/overlay/TutorialViewRootController.h"

namespace Vasker::Tutorials
{
void TutorialInstaller::InstallBindings(Container& container)
{
    // One binding answers for both the overlay and the hand factory.
    container.Bind<TutorialViewRootController, ITutorialViewRootController, ITutorialHandFactory>().Eager();
    container.Bind<TutorialService, ITutorialService>();
    container.Bind<AllTutorialsInGame>();
    container.Bind<TutorialFactory, ITutorialFactory>();
}

void TutorialInstallerLobby::InstallBindings(Container& container)
{
    container.Bind<TutorialLobbyLauncher, ITutorialLobbyLauncher>();
}

void TutorialInstallerGame::InstallBindings(Container& container)
{
    // Listed under IEpisodeStartFeatureLauncher as well, so the same binding serves whoever asks
    // for the features of an episode's start.
    container.Bind<TutorialGamePlayLauncher, ITutorialGamePlayLauncher, IEpisodeStartFeatureLauncher>().Eager();
}
}
