/*
 * Binds the classes that start and finish an episode, with the reward player and reward provider
 * under the interfaces by which the finish code asks for them.
 */
#include "episode/finish/EpisodeStartAndFinishInstaller.h"

#include "episode/finish/EpisodeFinish.h"
#include "episode/finish/WindowRewardPlayer.h"
#include "episode/start/EpisodeStartAllFeaturesLauncher.h"

namespace Vasker::Episode
{
void EpisodeStartAndFinishInstaller::InstallBindings(Container& container)
{
    container.Bind<EpisodeFinish>();
    container.Bind<WindowRewardPlayer, IWindowRewardPlayer>();
    container.Bind<EpisodeRewardProvider, IEpisodeRewardProvider>();
    container.Bind<EpisodeStartAllFeaturesLauncher>();
}
}
