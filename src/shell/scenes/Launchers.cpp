/*
 * Decides whether a request to play a season or to return to the lobby goes ahead, and turns it
 * into a change of state or a load. A request that comes while a transition is under way is
 * dropped, not queued. A launch reads the player's current episode from the progress and builds
 * its settings before anything is loaded.
 */
#include "shell/scenes/Launchers.h"

#include "shell/states/GameSceneStates.h"
#include "shell/states/LobbyStates.h"

namespace Vasker::Shell
{
EpisodeLauncher::EpisodeLauncher(IGameStateMachine& machine, IUserDataProvider<GameProgressUserModel>& progress,
                                 const IEpisodeSettingsFactory& settings, IGameLoadAndLaunchService& launch,
                                 const SceneTransition& transition)
    : _machine{machine}, _progress{progress}, _settings{settings}, _launch{launch}, _transition{transition}
{
}

void EpisodeLauncher::LaunchSeason(GameModeType gameModeType, const std::string& season)
{
    // The settings are built inside the check, so a dropped request does not touch the progress.
    if (!_transition.IsUnderWay())
        _machine.Enter<GameScenePreloadState>(GameScenePayload{CurrentEpisodeOf(gameModeType, season)});
}

void EpisodeLauncher::LaunchSeasonInSameScene(GameModeType gameModeType, const std::string& season)
{
    if (_transition.IsUnderWay())
        return;
    const SharedEpisodeSettings settings = CurrentEpisodeOf(gameModeType, season);
    // The state machine is passed by, so the current state stays. The settings are captured by
    // value, because the callback runs after the load, when this call has returned.
    _launch.Enter({settings}, [this, settings] { _launch.StartEpisode(settings); });
}

SharedEpisodeSettings EpisodeLauncher::CurrentEpisodeOf(GameModeType gameModeType, const std::string& season)
{
    const int episode = _progress.Data()->GetOrUnlockSeasonUserModel(gameModeType, season)->EpisodeNumber();
    return _settings.Create(gameModeType, season, episode);
}

void LobbyLauncher::EnterLobby(LobbyScenePayload payload)
{
    // After a failed episode the transition has to be given up before this is called, or the way
    // back would be dropped here too.
    if (!_transition.IsUnderWay())
        _machine.Enter<LobbyPreloadSceneState>(payload);
}
}
