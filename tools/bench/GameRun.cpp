#include "GameRun.h"

#include "BenchDevice.h"
#include "FrameMeter.h"
#include "ProcessFigures.h"
#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "engine/async/Timers.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/device/storage/Files.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "lobby/splash/ClusterArtMomentPolicy.h"
#include "playtest/Listener.h"
#include "playtest/Pupil.h"
#include "playtest/Searcher.h"
#include "shell/application/Application.h"
#include "shell/scenes/Launchers.h"

#include <numeric>

namespace Vasker::Bench
{
using namespace Shell;
using Frames = std::vector<FrameMeter::Frame>;

namespace
{
/// The loader's two pauses.
constexpr double FixedWaitsMs = 200;
constexpr int Finds = 10;

template <class Figure>
double Percentile(Frames frames, Figure FrameMeter::Frame::* figure, std::size_t percent)
{
    std::ranges::sort(frames, {}, figure);
    return static_cast<double>(frames[(frames.size() - 1) * percent / 100].*figure);
}

/// The one with the largest template.
SharedEpisodeSettings FullestEpisode(const Playtest::Player& player)
{
    const auto file = std::filesystem::path{PackedContentFolder()} / CatalogueIndex::FileName;
    const CatalogueIndex index = CatalogueIndex::Parse(Files::Read(file).value());

    std::map<std::size_t, SharedEpisodeSettings> bySize;
    for (const SheetRow<ISeasonData>& season : player.Service<ISeasonDataProvider>().All(GameModeType::Classic))
    {
        for (int number = player.Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount(season->ID()); number > 0;
             --number)
        {
            const auto episode =
                player.Service<IEpisodeSettingsFactory>().Create(GameModeType::Classic, season->ID(), number);
            const std::string address = player.Service<IEpisodeAddressProvider>().FullAddress(*episode);
            if (const auto asset = std::ranges::find(index.Assets, address, &AssetRecord::Address);
                asset != index.Assets.end())
                bySize[asset->Member.Size] = episode;
        }
    }
    if (bySize.empty())
        throw std::runtime_error{"The content has no episode"};
    return bySize.rbegin()->second;
}

/// Gives the time until its first frame has been drawn.
double Launch(Playtest::Player& player, const IEpisodeSettings& episode)
{
    GameProgressUserModel& progress = *player.Service<IUserDataProvider<GameProgressUserModel>>().Data();
    const auto season = progress.GetOrUnlockSeasonUserModel(GameModeType::Classic, episode.SeasonID());
    while (season->EpisodeNumber() < episode.EpisodeNumber())
        season->CompleteEpisode();
    player.Service<IOneTimeEventsProvider>().Complete(MessageClusterArtPassed{episode.SeasonNumber()});

    // For the fullest HUD.
    for (const BoosterType type : {BoosterType::Hint, BoosterType::Magnet, BoosterType::Compass})
        player.Service<IUserDataProvider<BoostersUnlockedUserModel>>().Data()->TryUnlock(type);

    // From inside a frame, as a tap would.
    double launchedAt = 0;
    const Subscription launching = After(0s, [&] {
        launchedAt = NowMs();
        player.Service<IEpisodeLauncher>().LaunchSeason(GameModeType::Classic, episode.SeasonID());
    });
    player.WaitFor("the episode", [&] { return launchedAt > 0 && !player.Service<SceneTransition>().IsUnderWay(); });
    return NowMs() - launchedAt;
}

void SkipDialogue(Playtest::Player& player)
{
    if (Playtest::Listener listener{player}; listener.IsChatOpen())
        listener.Close();
    player.Wait(0.5s);
}

/// To all four sides and back, from the closest zoom to the farthest.
void Roam(Playtest::Player& player)
{
    const Vector2 middle = player.ScreenSize() * Vector2{0.5f, 0.6f};
    for (const int zoom : {-30, 50, -15})
    {
        player.Zoom(zoom);
        for (const Vector2& way : {Vector2{200, 0}, Vector2{0, 300}, Vector2{-200, 0}, Vector2{0, -300}})
        {
            player.Fling(middle, middle + way);
            player.Wait(0.3s);
        }
    }
}
}

Json RunGame()
{
    const TemporaryFolder save;
    BenchDevice device{save.Path()};
    Application game{device, Settings::Load({}), 1};
    FrameMeter meter{game.Runtime()};
    device.OnFrameBegun = [&meter] { meter.BeginFrame(); };
    Playtest::Player player{game.Runtime(), device.Input(), Playtest::PointerKind::Mouse};

    player.WaitFor("the lobby", [&] {
        return player.SceneName() == SceneNames::Lobby && !player.Service<SceneTransition>().IsUnderWay();
    });
    const double firstFrameAt = NowMs();
    Playtest::Pupil{player}.SkipLessons();
    SkipDialogue(player);
    const Frames lobby = meter.Measure([&] { player.Wait(1s); });

    const double launchMs = Launch(player, *FullestEpisode(player));
    SkipDialogue(player);
    // The first drag grows a few lists for good.
    player.Drag(player.ScreenSize() * 0.5f, player.ScreenSize() * 0.4f);
    const Frames idle = meter.Measure([&] { player.Wait(2s); });
    const Frames roaming = meter.Measure([&] { Roam(player); });
    Frames all = meter.Measure([&] {
        for (int find = 0; find < Finds; ++find)
        {
            Playtest::Searcher{player}.FindOne();
            player.Wait(0.3s);
        }
    });
    all.insert(all.end(), roaming.begin(), roaming.end());

    const auto allocationsIn = [](const Frames& frames) {
        return std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus{},
                                     std::mem_fn(&FrameMeter::Frame::Allocations));
    };
    const double allocations = allocationsIn(lobby) + allocationsIn(idle) + allocationsIn(roaming);
    using Frame = FrameMeter::Frame;
    return Json{Json::Members{
        {"medianMs", Json{Percentile(all, &Frame::Ms, 50)}},
        {"p99Ms", Json{Percentile(all, &Frame::Ms, 99)}},
        {"logicMs", Json{Percentile(roaming, &Frame::LogicMs, 50)}},
        {"drawCalls", Json{Percentile(roaming, &Frame::DrawCalls, 100)}},
        {"allocationsPerFrame", Json{allocations / static_cast<double>(lobby.size() + idle.size() + roaming.size())}},
        {"lobbyMedianMs", Json{Percentile(lobby, &Frame::Ms, 50)}},
        {"episodeLoadMs", Json{launchMs - FixedWaitsMs}},
        {"peakMb", Json{PeakMb()}},
        {"firstFrameAt", Json{firstFrameAt}}}};
}
}
