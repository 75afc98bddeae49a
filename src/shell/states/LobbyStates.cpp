/*
 * Leads into the lobby in two steps. The preload state closes the windows, puts the loader up and
 * loads the assets and the scene; the scene state then takes the loader down and starts the entry
 * point. A failure while loading goes to FailGameIfFails, since the lobby is itself the fallback
 * for episodes.
 */
#include "shell/states/LobbyStates.h"

#include "engine/async/Waits.h"
#include "engine/input/Input.h"
#include "lobby/navigation/LobbySceneEntryPoint.h"
#include "shell/scenes/SceneMessages.h"
#include "shell/states/FailGameIfFails.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
LobbyPreloadSceneState::LobbyPreloadSceneState(IGameStateMachine& machine, Vasker::Engine::Engine& engine,
                                               IWindowsService& windows, SceneTransition& transition,
                                               ILobbyAssetsLoader& assets, ISceneLoader& sceneLoader)
    : _machine{machine}, _engine{engine}, _windows{windows}, _transition{transition}, _assets{assets},
      _sceneLoader{sceneLoader}
{
}

void LobbyPreloadSceneState::Enter(LobbyScenePayload payload)
{
    FailGameIfFails(_engine, Load(payload)).AddTo(_flows);
}

Task<> LobbyPreloadSceneState::Load(LobbyScenePayload payload)
{
    _windows.ForceCloseAllOpenWindowsImmediately();
    _transition.HeadFor(SceneTransition::Destination::Lobby);
    // Has to stay a named local: its disposal erases the prepared entry, and LoadScene below would
    // find nothing read ahead.
    const Subscription prepared = _sceneLoader.Prepare(SceneNames::Lobby);
    co_await _assets.LoadAssets();
    // When an episode fails before its own scene opens, the lobby is still the active scene, and
    // this call leaves it as it is.
    co_await _sceneLoader.LoadScene(SceneNames::Lobby);
    co_await NextFrame();
    // Only now, because the next state resolves its entry point from the active scene's container.
    _machine.Enter<LobbySceneState>(payload);
}

LobbySceneState::LobbySceneState(Input& input, const SceneContainers& containers, SceneTransition& transition,
                                 IMessageBrokerService& broker, ILobbyAssetsLoader& assets)
    : _input{input}, _containers{containers}, _transition{transition}, _broker{broker}, _assets{assets}
{
}

void LobbySceneState::Enter(LobbyScenePayload)
{
    _input.SetMultiTouchEnabled(false);
    ILobbySceneEntryPoint& entryPoint = _containers.Active().Resolve<ILobbySceneEntryPoint>();
    // Ends the transition before the entry point starts, as the launchers drop requests until
    // then.
    _transition.ArriveAt(SceneTransition::Destination::Lobby);
    _broker.Publish(MessageLobbyEntered{});
    entryPoint.Start().AddTo(_flows);
}
}
