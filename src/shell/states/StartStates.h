#pragma once

#include "core/phases/InitializationService.h"
#include "core/states/GameStateMachine.h"
#include "engine/Engine.h"
#include "shell/devmode/DebugSettingsPresenter.h"
#include "shell/preloading/CommonAssetsLoader.h"
#include "shell/preloading/LobbyAssetsLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"

namespace Vasker::Shell
{
/// Shows the developer's panel over the first scene, and starts the game once that is applied.
class DebugModeState final : public IGameState
{
public:
    DebugModeState(IGameStateMachine& machine, Vasker::Engine::Engine& engine, SceneTransition& transition,
                   ISceneLoader& sceneLoader, IInitializationService& phases,
                   const DebugSettingsPresenterFactory& presenters);

    void Enter() override;
    void Exit() override { _applied.Dispose(); }

private:
    Task<> ShowPanel();
    void GoOn();

    IGameStateMachine& _machine;
    Vasker::Engine::Engine& _engine;
    SceneTransition& _transition;
    ISceneLoader& _sceneLoader;
    IInitializationService& _phases;
    const DebugSettingsPresenterFactory& _presenters;
    std::unique_ptr<DebugSettingsPresenter> _presenter;
    Subscription _applied;
    CompositeDisposable _flows;
};

/// Loads what every scene needs, and begins to load the lobby, which comes next, meanwhile. The loader stays up.
class BootstrapState final : public IGameState
{
public:
    BootstrapState(IGameStateMachine& machine, Vasker::Engine::Engine& engine, ILoaderOverlayService& overlay,
                   ICommonAssetsLoader& assets, ILobbyAssetsLoader& lobbyAssets, IInitializationService& phases);

    void Enter() override;
    void Exit() override {}

private:
    Task<> Preload();

    IGameStateMachine& _machine;
    Vasker::Engine::Engine& _engine;
    ILoaderOverlayService& _overlay;
    ICommonAssetsLoader& _assets;
    ILobbyAssetsLoader& _lobbyAssets;
    IInitializationService& _phases;
    CompositeDisposable _flows;
};

/// Base of the states that lead straight on to the lobby.
class LobbyBoundState : public IGameState
{
public:
    explicit LobbyBoundState(IGameStateMachine& machine) : _machine{machine} {}

    void Enter() final;
    void Exit() final {}

private:
    IGameStateMachine& _machine;
};

class DefineFirstProdSceneState final : public LobbyBoundState
{
public:
    using LobbyBoundState::LobbyBoundState;
};

/// Nothing enters it: the saved game is loaded before any state.
class LoadProgressState final : public LobbyBoundState
{
public:
    using LobbyBoundState::LobbyBoundState;
};
}
