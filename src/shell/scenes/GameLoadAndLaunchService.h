#pragma once

#include "engine/di/SceneContainers.h"
#include "episode/ports/Launchers.h"
#include "shell/preloading/GameAssetsLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"

namespace Vasker::Shell
{
struct GameScenePayload
{
    SharedEpisodeSettings EpisodeSettings;
};

/// Brings an episode up. One that fails to load or to start logs why, and the player is back in the lobby.
class IGameLoadAndLaunchService
{
public:
    virtual ~IGameLoadAndLaunchService() = default;

    /// Loads the episode and the game scene under the loader, and then calls `startLevel`.
    virtual void Enter(GameScenePayload payload, std::function<void()> startLevel) = 0;

    /// Has the game scene's entry point start an episode that is loaded. This is what `startLevel` comes down to.
    virtual void StartEpisode(SharedEpisodeSettings settings) = 0;
};

class GameLoadAndLaunchService final : public IGameLoadAndLaunchService, public IDisposable
{
public:
    GameLoadAndLaunchService(SceneTransition& transition, IGameAssetsLoader& assets, ISceneLoader& sceneLoader,
                             const SceneContainers& containers, ILobbyLauncher& lobby);

    void Enter(GameScenePayload payload, std::function<void()> startLevel) override;
    void StartEpisode(SharedEpisodeSettings settings) override;
    void Dispose() override { _flows.Dispose(); }

private:
    Task<> LoadAndLaunch(SharedEpisodeSettings settings, std::function<void()> startLevel);
    Task<> RunEntryPoint(SharedEpisodeSettings settings);
    Task<> ReturnToLobbyOnFailure(Task<> flow, SharedEpisodeSettings settings);

    SceneTransition& _transition;
    IGameAssetsLoader& _assets;
    ISceneLoader& _sceneLoader;
    const SceneContainers& _containers;
    ILobbyLauncher& _lobby;
    CompositeDisposable _flows;
};
}
