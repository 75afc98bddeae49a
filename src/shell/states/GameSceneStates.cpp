/*
 * Takes an episode through two states: the first has it loaded and enters the second as the
 * callback, and the second announces the scene and starts the episode.
 */
#include "shell/states/GameSceneStates.h"

#include "engine/scene/SceneManager.h"
#include "shell/scenes/SceneMessages.h"

namespace Vasker::Shell
{
void GameScenePreloadState::Enter(GameScenePayload payload)
{
    _launch.Enter(payload, [this, payload] { _machine.Enter<GameSceneState>(payload); });
}

GameSceneState::GameSceneState(Input& input, IMessageBrokerService& broker, IGameLoadAndLaunchService& launch,
                               IGameAssetsLoader& assets, SceneManager& scenes)
    : _input{input}, _broker{broker}, _launch{launch}, _assets{assets}, _scenes{scenes}
{
}

void GameSceneState::Enter(GameScenePayload payload)
{
    _input.SetMultiTouchEnabled(true);
    // Published before the start, as the message promises its receivers.
    _broker.Publish(MessageGameSceneEntered{});
    _launch.StartEpisode(std::move(payload.EpisodeSettings));
}

void GameSceneState::Exit()
{
    // The release waits for the scene's end, as the scene still uses the assets. It captures the
    // assets loader and not `this`, so it does not depend on the state.
    _scenes.Active().HoldUntilGone(Subscription::OnDispose([&assets = _assets] { assets.ReleaseAll(); }));
}
}
