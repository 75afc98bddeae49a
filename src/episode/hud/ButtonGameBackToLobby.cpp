/*
 * Leaves for the lobby, then announces the running episode, if there is one, as abandoned.
 */
#include "episode/hud/ButtonGameBackToLobby.h"

#include "engine/di/SceneContainers.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/start/IGameSceneEntryPoint.h"

namespace Vasker::Episode
{
namespace
{
const Registered<ButtonGameBackToLobby> Registration;
}

void ButtonGameBackToLobby::Execute()
{
    _lobby->EnterLobby();

    // Either the provider or its episode may be missing; the lobby is entered all the same, but no
    // message is sent.
    const auto* launched = SceneContainers::Of(*this).TryResolve<ILaunchedEpisodeModelProvider>();
    if (const SharedEpisodeModel episode = launched ? launched->EpisodeModel() : nullptr)
        _broker->Publish(MessageEpisodeAbandoned{episode});
}
}
