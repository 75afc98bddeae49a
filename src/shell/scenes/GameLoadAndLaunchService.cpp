#include "shell/scenes/GameLoadAndLaunchService.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "episode/start/IGameSceneEntryPoint.h"

namespace Vasker::Shell
{
namespace
{
/// Before and after the loading, so that the loader is seen as a picture and not as a flicker.
constexpr Seconds LoaderPause{0.1};
}

GameLoadAndLaunchService::GameLoadAndLaunchService(SceneTransition& transition, IGameAssetsLoader& assets,
                                                   ISceneLoader& sceneLoader, const SceneContainers& containers,
                                                   ILobbyLauncher& lobby)
    : _transition{transition}, _assets{assets}, _sceneLoader{sceneLoader}, _containers{containers}, _lobby{lobby}
{
}

void GameLoadAndLaunchService::Enter(GameScenePayload payload, std::function<void()> startLevel)
{
    const SharedEpisodeSettings& settings = payload.EpisodeSettings;
    ReturnToLobbyOnFailure(LoadAndLaunch(settings, std::move(startLevel)), settings).AddTo(_flows);
}

void GameLoadAndLaunchService::StartEpisode(SharedEpisodeSettings settings)
{
    ReturnToLobbyOnFailure(RunEntryPoint(settings), settings).AddTo(_flows);
}

Task<> GameLoadAndLaunchService::LoadAndLaunch(SharedEpisodeSettings settings, std::function<void()> startLevel)
{
    _transition.HeadFor(SceneTransition::Destination::Episode);
    co_await Delay(LoaderPause);
    co_await _assets.Preload(settings);
    co_await _sceneLoader.LoadScene(SceneNames::Game);
    co_await Delay(LoaderPause);
    startLevel();
    _transition.ArriveAt(SceneTransition::Destination::Episode);
}

Task<> GameLoadAndLaunchService::RunEntryPoint(SharedEpisodeSettings settings)
{
    co_await _containers.Active().Resolve<IGameSceneEntryPoint>().Start(settings);
}

Task<> GameLoadAndLaunchService::ReturnToLobbyOnFailure(Task<> flow, SharedEpisodeSettings settings)
{
    try
    {
        co_await std::move(flow);
    }
    catch (...)
    {
        Log::Error("Episode {} of \"{}\" cannot be played: {}", settings->EpisodeNumber(), settings->SeasonID(),
                   MessageOf(std::current_exception()));
        _assets.ReleaseAll();
        _transition.GiveUp();
        _lobby.EnterLobby();
    }
}
}
