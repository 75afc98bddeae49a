#pragma once

#include "core/messages/MessageBroker.h"
#include "core/states/GameStateMachine.h"
#include "engine/input/Input.h"
#include "shell/scenes/GameLoadAndLaunchService.h"

namespace Vasker::Engine
{
class SceneManager;
}

namespace Vasker::Shell
{
class GameScenePreloadState final : public IPayloadedGameState<GameScenePayload>
{
public:
    GameScenePreloadState(IGameStateMachine& machine, IGameLoadAndLaunchService& launch)
        : _machine{machine}, _launch{launch}
    {
    }

    void Enter(GameScenePayload payload) override;
    void Exit() override {}

private:
    IGameStateMachine& _machine;
    IGameLoadAndLaunchService& _launch;
};

/// Stays current from one episode to the next.
class GameSceneState final : public IPayloadedGameState<GameScenePayload>
{
public:
    GameSceneState(Input& input, IMessageBrokerService& broker, IGameLoadAndLaunchService& launch,
                   IGameAssetsLoader& assets, SceneManager& scenes);

    void Enter(GameScenePayload payload) override;

    /// The game scene plays on under the loader until the next scene replaces it, and its assets stay until then.
    void Exit() override;

private:
    Input& _input;
    IMessageBrokerService& _broker;
    IGameLoadAndLaunchService& _launch;
    IGameAssetsLoader& _assets;
    SceneManager& _scenes;
};
}
