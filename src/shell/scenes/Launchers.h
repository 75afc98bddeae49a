/*
 * Puts a gate in front of the ways into an episode and back to the lobby. Both launchers ask the
 * same SceneTransition whether a move is under way, and neither marks one itself: that is left to
 * the flows that do the loading. A season is launched through the state machine, or directly
 * through the launch service when the game scene is kept.
 */
#pragma once

#include "core/states/GameStateMachine.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "shell/scenes/EpisodeSettingsFactory.h"
#include "shell/scenes/GameLoadAndLaunchService.h"

namespace Vasker::Shell
{
class EpisodeLauncher final : public IEpisodeLauncher
{
public:
    EpisodeLauncher(IGameStateMachine& machine, IUserDataProvider<GameProgressUserModel>& progress,
                    const IEpisodeSettingsFactory& settings, IGameLoadAndLaunchService& launch,
                    const SceneTransition& transition);

    void LaunchSeason(GameModeType gameModeType, const std::string& season) override;
    void LaunchSeasonInSameScene(GameModeType gameModeType, const std::string& season) override;

private:
    /* Looked up anew for each launch, so progress made since the last one counts. What the
       settings factory throws comes out here, before the loader is up. */
    SharedEpisodeSettings CurrentEpisodeOf(GameModeType gameModeType, const std::string& season);

    IGameStateMachine& _machine;
    IUserDataProvider<GameProgressUserModel>& _progress;
    const IEpisodeSettingsFactory& _settings;
    IGameLoadAndLaunchService& _launch;
    /* Const, since the launchers only read it. */
    const SceneTransition& _transition;
};

class LobbyLauncher final : public ILobbyLauncher
{
public:
    LobbyLauncher(IGameStateMachine& machine, const SceneTransition& transition)
        : _machine{machine}, _transition{transition}
    {
    }

    void EnterLobby(LobbyScenePayload payload) override;

private:
    IGameStateMachine& _machine;
    const SceneTransition& _transition;
};
}
