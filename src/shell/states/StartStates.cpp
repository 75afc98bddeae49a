/*
 * Brings the program from its first states to the lobby. The developer's panel, where it is used,
 * holds the game until its settings are applied, and then enters the bootstrap. The bootstrap sets
 * the engine's defaults, loads the common assets, and goes on through a state that only passes to
 * the lobby's preload. The coroutines of both run under FailGameIfFails, so a failure in them ends
 * the program.
 */
#include "shell/states/StartStates.h"

#include "core/phases/StartPhases.h"
#include "engine/animation/TweenRunner.h"
#include "engine/async/Waits.h"
#include "engine/scene/SceneManager.h"
#include "shell/states/FailGameIfFails.h"
#include "shell/states/LobbyStates.h"

namespace Vasker::Shell
{
DebugModeState::DebugModeState(IGameStateMachine& machine, Vasker::Engine::Engine& engine, SceneTransition& transition,
                               ISceneLoader& sceneLoader, IInitializationService& phases,
                               const DebugSettingsPresenterFactory& presenters)
    : _machine{machine}, _engine{engine}, _transition{transition}, _sceneLoader{sceneLoader}, _phases{phases},
      _presenters{presenters}
{
}

void DebugModeState::Enter()
{
    FailGameIfFails(_engine, ShowPanel()).AddTo(_flows);
}

Task<> DebugModeState::ShowPanel()
{
    _transition.HeadFor(SceneTransition::Destination::DeveloperPanel);
    co_await _sceneLoader.LoadScene(SceneNames::Initial);
    // The loader takes the screen's taps, so it has to come down before the panel can be used.
    _transition.ArriveAt(SceneTransition::Destination::DeveloperPanel);
    _presenter = _presenters.Create();
    // Exit disposes this token, so settings applied after the state is left do not start the game
    // again.
    _applied = _presenter->Applied().Subscribe([this] { GoOn(); });
}

void DebugModeState::GoOn()
{
    _phases.Initialization<DebugSettingsAppliedInitializeState>();
    _machine.Enter<BootstrapState>();
}

BootstrapState::BootstrapState(IGameStateMachine& machine, Vasker::Engine::Engine& engine,
                               ILoaderOverlayService& overlay, ICommonAssetsLoader& assets,
                               ILobbyAssetsLoader& lobbyAssets, IInitializationService& phases)
    : _machine{machine}, _engine{engine}, _overlay{overlay}, _assets{assets}, _lobbyAssets{lobbyAssets}, _phases{phases}
{
}

void BootstrapState::Enter()
{
    _engine.Tweens().SetDefaultEase(Ease::Linear);
    _engine.SetTargetFrameRate(60);
    // Shown directly and not by HeadFor, so no transition counts as under way until the lobby's
    // preload begins one.
    _overlay.Show();
    FailGameIfFails(_engine, Preload()).AddTo(_flows);
}

Task<> BootstrapState::Preload()
{
    // Asked for second, so that the workers take what every scene needs first.
    Task<> common = _assets.LoadAssets();
    // Not awaited here: the lobby's preload state waits for its assets itself.
    _lobbyAssets.BeginLoadingLabel();
    co_await std::move(common);
    // The assets may be ready before the first scene is active. If it is active already, no frame
    // is spent.
    while (_engine.Scenes().Active().Name() != SceneNames::Initial)
        co_await NextFrame();
    _phases.Initialization<PreloaderInitializeState>();
    _machine.Enter<DefineFirstProdSceneState>();
}

void LobbyBoundState::Enter()
{
    _machine.Enter<LobbyPreloadSceneState>(LobbyScenePayload{});
}
}
