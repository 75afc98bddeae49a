#include "shell/scenes/GameLoadAndLaunchService.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "episode/start/IGameSceneEntryPoint.h"

#include <chrono>

namespace Vasker::Shell
{
namespace
{
/// Before and after the loading, so that the loader is seen as a picture and not as a flicker.
constexpr Seconds LoaderPause{0.1};

/// Logs how long each step of a load took, in real time and in frames, and the whole at the end.
class LoadSteps
{
public:
    void Passed(std::string_view step)
    {
        const Clock::time_point now = Clock::now();
        const std::int64_t frame = FrameLoop::Current().FrameCount();
        Log::Debug("[Load] {}: {:.1f} ms, {} frames", step, MsBetween(_last, now), frame - _lastFrame);
        _last = now;
        _lastFrame = frame;
    }

    void Finished() const
    {
        Log::Debug("[Load] The episode is up after {:.1f} ms, {} frames", MsBetween(_began, Clock::now()),
                   FrameLoop::Current().FrameCount() - _firstFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    static double MsBetween(Clock::time_point from, Clock::time_point to)
    {
        return std::chrono::duration<double, std::milli>{to - from}.count();
    }

    Clock::time_point _began = Clock::now();
    Clock::time_point _last = _began;
    std::int64_t _firstFrame = FrameLoop::Current().FrameCount();
    std::int64_t _lastFrame = _firstFrame;
};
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
    LoadSteps steps;
    _transition.HeadFor(SceneTransition::Destination::Episode);
    co_await Delay(LoaderPause);
    steps.Passed("First pause");
    Task<> preload = _assets.Preload(settings);
    // Read while the episode loads, so that the scene opens as soon as that is done. Asked for after the episode, whose
    // atlas pages it shares.
    const Subscription prepared = _sceneLoader.Prepare(SceneNames::Game);
    co_await std::move(preload);
    steps.Passed("Preload");
    co_await _sceneLoader.LoadScene(SceneNames::Game);
    steps.Passed("Game scene");
    FrameWait pause = Delay(LoaderPause);
    // The pause's first frame has the time that the start's own frame lacks.
    co_await NextFrame();
    _containers.Active().Resolve<IGameSceneEntryPoint>().Prepare(*settings);
    co_await std::move(pause);
    steps.Passed("Second pause");
    startLevel();
    steps.Passed("Episode start");
    _transition.ArriveAt(SceneTransition::Destination::Episode);
    steps.Finished();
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
