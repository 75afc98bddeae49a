/*
 * Splits the lobby into the move there and the stay. The preload state runs the loading as a
 * coroutine and hands its payload to the scene state, which makes no use of it. The assets follow
 * the same split: the first state loads them, the second releases them.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "core/states/GameStateMachine.h"
#include "engine/Engine.h"
#include "engine/di/SceneContainers.h"
#include "episode/ports/Launchers.h"
#include "shell/preloading/LobbyAssetsLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"

namespace Vasker::Windows
{
class IWindowsService;
}

namespace Vasker::Shell
{
class LobbyPreloadSceneState final : public IPayloadedGameState<LobbyScenePayload>
{
public:
    LobbyPreloadSceneState(IGameStateMachine& machine, Vasker::Engine::Engine& engine, IWindowsService& windows,
                           SceneTransition& transition, ILobbyAssetsLoader& assets, ISceneLoader& sceneLoader);

    void Enter(LobbyScenePayload payload) override;
    void Exit() override {}

private:
    /* Takes the payload by value, so that the coroutine has its own copy across its waits. */
    Task<> Load(LobbyScenePayload payload);

    IGameStateMachine& _machine;
    Vasker::Engine::Engine& _engine;
    IWindowsService& _windows;
    SceneTransition& _transition;
    ILobbyAssetsLoader& _assets;
    ISceneLoader& _sceneLoader;
    /* Exit leaves this alone, because Load is still running when it enters the next state. */
    CompositeDisposable _flows;
};

class LobbySceneState final : public IPayloadedGameState<LobbyScenePayload>
{
public:
    LobbySceneState(Input& input, const SceneContainers& containers, SceneTransition& transition,
                    IMessageBrokerService& broker, ILobbyAssetsLoader& assets);

    void Enter(LobbyScenePayload payload) override;
    /* Releases at once, whereas GameSceneState puts its release off until its scene has gone. */
    void Exit() override { _assets.ReleaseAll(); }

private:
    Input& _input;
    const SceneContainers& _containers;
    SceneTransition& _transition;
    IMessageBrokerService& _broker;
    ILobbyAssetsLoader& _assets;
    CompositeDisposable _flows;
};
}
