#include "GameRun.h"

#include "BenchDevice.h"
#include "FrameMeter.h"
#include "ProcessFigures.h"
#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/episodes/ContentEpisodeNumberProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "engine/async/Timers.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/catalogue/CatalogueReading.h"
#include "engine/device/storage/Files.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "lobby/dialogues/DueDialoguesProviders.h"
#include "lobby/splash/ClusterArtMomentPolicy.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "playtest/Listener.h"
#include "playtest/Pupil.h"
#include "playtest/Searcher.h"
#include "shell/application/Application.h"
#include "shell/scenes/Launchers.h"
#include "shell/states/GameSceneStates.h"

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

/// Every scene of every chapter: its narrative episodes, and the standard episodes that follow them.
std::vector<SharedEpisodeSettings> AllEpisodes(const Playtest::Player& player)
{
    std::vector<SharedEpisodeSettings> episodes;
    for (const SheetRow<ISeasonData>& season : player.Service<ISeasonDataProvider>().All(GameModeType::Classic))
    {
        const int narrative = player.Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount(season->ID());
        const int count = narrative > 0 ? narrative + StandardTemplateCount : 0;
        for (int number = 1; number <= count; ++number)
            episodes.push_back(
                player.Service<IEpisodeSettingsFactory>().Create(GameModeType::Classic, season->ID(), number));
    }
    if (episodes.empty())
        throw std::runtime_error{"The content has no episode"};
    return episodes;
}

/// The one with the largest template.
SharedEpisodeSettings FullestEpisode(const Playtest::Player& player)
{
    const auto file = std::filesystem::path{PackedContentFolder()} / CatalogueIndex::FileName;
    const CatalogueIndex index = CatalogueIndex::Parse(Files::Read(file).value());

    std::map<std::size_t, SharedEpisodeSettings> bySize;
    for (const SharedEpisodeSettings& episode : AllEpisodes(player))
    {
        const std::string address = player.Service<IEpisodeAddressProvider>().FullAddress(*episode);
        if (const auto asset = std::ranges::find(index.Assets, address, &AssetRecord::Address);
            asset != index.Assets.end())
            bySize[asset->Member.Size] = episode;
    }
    if (bySize.empty())
        throw std::runtime_error{"No episode has a template"};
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

bool IsSettled(const Playtest::Player& player, std::string_view scene)
{
    return player.SceneName() == scene && !player.Service<SceneTransition>().IsUnderWay();
}

struct Growth
{
    double Mb = 0;
    /// Loaded after the one that it is counted from.
    int Episodes = 0;
};

/// A chapter's opening dialogue covers the lobby, so a player closes it before starting an episode.
void EnterLobby(Playtest::Player& player)
{
    player.Service<ILobbyLauncher>().EnterLobby({});
    player.WaitFor("the lobby", [&] { return IsSettled(player, SceneNames::Lobby); });
    if (player.Service<ILobbyStartDialogueProvider>().TryGetNotShownLobbyStartDialogueData().DialogueData)
        Playtest::Listener{player}.Close();
}

/// A chapter's splash and then the episode's opening dialogue cover the episode, so a player passes both before
/// leaving it.
void EnterEpisode(Playtest::Player& player, const SharedEpisodeSettings& episode)
{
    const bool hasSplash = player.Service<IClusterArtMomentPolicy>().NeedCluster(episode->SeasonNumber());
    const bool hasDialogue =
        static_cast<bool>(player.Service<IEpisodeDialoguesProvider>().TryGetNotShownEpisodeStartDialogueData(*episode));

    player.Service<IGameStateMachine>().Enter<GameScenePreloadState>(GameScenePayload{episode});
    player.WaitFor("the episode", [&] { return IsSettled(player, SceneNames::Game); });
    if (hasSplash)
    {
        player.WaitFor("the splash", [&] { return static_cast<bool>(player.Find<ClusterArtViewRoot>()); });
        // It takes a tap only once it has appeared.
        player.WaitFor("the splash to go", [&] {
            if (!player.Find<ClusterArtViewRoot>())
                return true;
            player.Tap(player.ScreenSize() * 0.5f);
            return false;
        });
    }
    if (hasDialogue)
        Playtest::Listener{player}.Close();
}

/// Loads `count` episodes, each of them in turn and over again, going back to the lobby after each, as a player would
/// who had every one of them open. With two rounds or more, the growth of resident memory is counted from the end of
/// the first round through all of them, since the first sight of each may fill caches for good, to the end of the last
/// whole round, so that both ends have just left the same episode. With fewer it is counted from the first episode to
/// the last.
Growth LoadAndLeave(Playtest::Player& player, int count)
{
    const std::vector<SharedEpisodeSettings> episodes = AllEpisodes(player);
    std::vector<double> residentMb;
    for (int round = 0; round < count; ++round)
    {
        EnterLobby(player);
        EnterEpisode(player, episodes[round % episodes.size()]);
        residentMb.push_back(ResidentMb());
    }
    if (residentMb.empty())
        return {};

    const auto rounds = std::ssize(episodes);
    const auto first = count >= 2 * rounds ? rounds - 1 : 0;
    const auto last = count >= 2 * rounds ? first + (count - 1 - first) / rounds * rounds : count - 1;
    return {residentMb[last] - residentMb[first], static_cast<int>(last - first)};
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

Json RunGame(int episodes)
{
    const TemporaryFolder save;
    // As the game does, so that its window opens while the catalogue is read.
    auto content = std::make_shared<CatalogueReading>(PackedContentFolder());
    BenchDevice device{save.Path()};
    Application game{device, Settings::Load({}), 1, std::move(content)};
    FrameMeter meter{game.Runtime()};
    device.OnFrameBegun = [&meter] { meter.BeginFrame(); };
    Playtest::Player player{game.Runtime(), device.Input(), Playtest::PointerKind::Mouse};

    player.WaitFor("the lobby", [&] { return IsSettled(player, SceneNames::Lobby); });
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
    const double peakMb = PeakMb();
    const Growth growth = LoadAndLeave(player, episodes);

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
        {"peakMb", Json{peakMb}},
        {"growthMb", Json{growth.Mb}},
        {"growthEpisodes", Json{static_cast<double>(growth.Episodes)}},
        {"firstFrameAt", Json{firstFrameAt}}}};
}
}
