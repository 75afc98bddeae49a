#include "data/saving/DataContainersConverter.h"
#include "data/saving/UserDataSerializationService.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/di/SceneContainers.h"
#include "playtest/Playthrough.h"
#include "shell/application/Application.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <random>
#include <thread>

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A kill may cost what the saved document went through in this last stretch of real time, and no more.
constexpr Clock::duration LongestLoss = 1s;

/// A kill comes at most this long after its moment: after the start, or mostly after the lobby and a few changes of the
/// saved document.
constexpr std::chrono::milliseconds LongestPause = 2500ms;
constexpr int Rounds = 16;

/// How soon the game notices a change of the saved document that it has not written.
constexpr Clock::duration LookEvery = 20ms;

/// One line from the game to the test: what happened, the hash of a document, when, and any words.
struct Line
{
    enum Kind : char
    {
        /// What the save held when the game started.
        Loaded = 'L',
        /// The document has changed by the end of a frame.
        Frame = 'F',
        /// The game writes it, before any of it goes to the disk.
        Written = 'W',
        /// In the lobby. The words name any damaged copy that the start set aside.
        Started = 'S',
        /// It was played to the end, quit as a player would, and has ended.
        Quit = 'Q',
        Error = 'E'
    };

    Kind What;
    std::size_t Document = 0;
    Clock::time_point Time;
    std::string Words;
};

/// Of what the game reads back: whether a stream had listeners is written, but never read.
std::size_t HashOf(std::string document)
{
    static constexpr std::string_view Listened = R"("HasObservers":true)";
    for (std::size_t at = 0; (at = document.find(Listened, at)) != std::string::npos;)
        document.replace(at, Listened.size(), R"("HasObservers":false)");
    return std::hash<std::string>{}(document);
}

/// One write, so that a kill never leaves half a line, and a line is never mixed with another.
void Tell(Line::Kind what, std::size_t document = 0, std::string_view words = {})
{
    std::string line = fmt::format("{} {} {} {}", static_cast<char>(what), document,
                                   Clock::now().time_since_epoch().count(), words.substr(0, 2000));
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        _exit(EXIT_FAILURE);
}

std::optional<Line> Parse(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    std::istringstream fields{*text};
    char what = 0;
    Line line{};
    Clock::rep time = 0;
    fields >> what >> line.Document >> time;
    line.What = static_cast<Line::Kind>(what);
    line.Time = Clock::time_point{Clock::duration{time}};
    std::getline(fields >> std::ws, line.Words);
    return line;
}

std::string DamagedCopies(const std::filesystem::path& folder, const IPreferences& preferences)
{
    std::string found = preferences.HasKey("UserData.damaged-1") ? "UserData.damaged-1 " : "";
    for (const auto& entry : std::filesystem::directory_iterator{folder})
    {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found += entry.path().filename().string() + ' ';
    }
    return found;
}

/// The whole game on that save, played on as fast as it goes until it is killed. It tells every state of the saved
/// document that it is in, at the end of each frame and whenever it writes one.
void PlayOn(const std::filesystem::path& folder, std::uint32_t seed)
{
    const Subscription errors = Log::Listen([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            Tell(Line::Error, 0, line);
    });
    try
    {
        std::optional<SimulatedDevice> device{std::in_place, Vector2Int{540, 960}, folder.string()};
        Tell(Line::Loaded, HashOf(device->Preferences().GetString("UserData", "")));

        // What the game writes as it ends counts too.
        std::optional<Application> game{std::in_place, *device, Settings::Load({}), seed};
        Container& project = SceneContainers::Of(game->Runtime().Scenes().Active());
        const IDataContainersProvider& root = project.Resolve<IDataContainersProvider>();

        // Writing the whole document takes long enough to slow the game down a lot, so it is looked at only now and
        // then, and at the end of each frame in which the game wrote it.
        bool hasWritten = false;
        const Subscription writes = project.Resolve<IUserDataSerializationService>().OnSerialized().Subscribe(
            [&](const WrittenProgress& written) {
                Tell(Line::Written, HashOf(written.Container));
                hasWritten = true;
            });
        std::size_t last = 0;
        Clock::time_point lastLook;
        Subscription frames = game->Runtime().Frames().On(FramePhase::BetweenFrames, [&] {
            if (!std::exchange(hasWritten, false) && Clock::now() < lastLook + LookEvery)
                return;
            lastLook = Clock::now();
            if (const std::size_t now = HashOf(DataContainersConverter::Write(root)); std::exchange(last, now) != now)
                Tell(Line::Frame, now);
        });

        Playtest::Player me{game->Runtime(), device->Input(), Playtest::PointerKind::Mouse};
        me.WaitFor("the lobby",
                   [&] { return me.SceneName() == SceneNames::Lobby && !me.Service<SceneTransition>().IsUnderWay(); });
        Tell(Line::Started, 0, DamagedCopies(folder, device->Preferences()));

        Playtest::Playthrough{me}.Run();
        device->RequestQuit();
        game->Runtime().RunFrame();
        frames.Dispose();
        game.reset();
        // Until its data folder has ended, the device may still be writing: a kill then is not one after the end.
        device.reset();
        Tell(Line::Quit);
    }
    catch (const std::exception& failure)
    {
        Tell(Line::Error, 0, failure.what());
    }
}

/// What one run of the game told, and how it ended.
struct Round
{
    std::vector<Line> Lines;
    Clock::time_point Kill = Clock::time_point::max();

    bool HasQuit() const { return !Lines.empty() && Lines.back().What == Line::Quit; }

    std::vector<Line> Documents() const
    {
        std::vector<Line> documents;
        std::ranges::copy_if(Lines, std::back_inserter(documents), [](const Line& line) {
            return line.What == Line::Loaded || line.What == Line::Frame || line.What == Line::Written;
        });
        return documents;
    }
};

/// Checks what the next start found after `run`, and gives how old that was: how long before the end of the run the
/// game had already left the state that it found.
Clock::duration CheckSaveAfter(const Round& run, std::size_t found)
{
    const std::vector<Line> documents = run.Documents();
    const auto isOneOf = [&](std::initializer_list<Line::Kind> kinds) {
        return std::ranges::any_of(documents, [&](const Line& line) {
            return line.Document == found && std::ranges::find(kinds, line.What) != kinds.end();
        });
    };
    EXPECT_TRUE(isOneOf({Line::Loaded, Line::Written})) << "The save holds a document that the game never wrote";
    // A kill may come between a write and the end of its frame.
    const auto lastFrame = std::ranges::find(documents.rbegin(), documents.rend(), Line::Frame, &Line::What).base();
    const bool isOfTheLastFrame =
        std::any_of(lastFrame, documents.end(), [&](const Line& line) { return line.Document == found; });
    EXPECT_TRUE(isOneOf({Line::Loaded, Line::Frame}) || isOfTheLastFrame)
        << "The save holds a document that no frame ended with";
    if (run.HasQuit())
    {
        EXPECT_EQ(found, documents.back().Document) << "Quitting lost the last change";
        return {};
    }

    const auto latest = std::ranges::find(documents.rbegin(), documents.rend(), found, &Line::Document).base();
    const auto left =
        std::ranges::find_if(latest, documents.end(), [&](const Line& line) { return line.Document != found; });
    const Clock::duration age = left == documents.end() ? Clock::duration{} : std::max(run.Kill - left->Time, {});
    EXPECT_LE(age, LongestLoss) << "The save is " << age / 1ms << " ms old";
    return age;
}

/// Reads lines into the run until one that is wanted comes, or the end.
bool ReadUntil(const ChildProcess& game, Round& run, const std::function<bool(const Line&)>& isWanted)
{
    while (const std::optional<Line> line = Parse(game.ReadLine()))
    {
        run.Lines.push_back(*line);
        EXPECT_NE(line->What, Line::Error) << line->Words;
        if (line->What == Line::Started)
            EXPECT_EQ(line->Words, "") << "The start set damaged copies aside";
        if (isWanted(*line))
            return true;
    }
    return false;
}

/// Before the first start there is nothing.
Round NewSave()
{
    return {.Lines = {{.What = Line::Loaded, .Document = HashOf("")}}};
}

bool IsA(const Line& line, Line::Kind kind)
{
    return line.What == kind;
}

TEST(Kills, AfterAKillAtAnyMomentTheGameLoadsAStateThatItWasInAtMostASecondBefore)
{
    using namespace std::placeholders;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 chance{seed};
    const TemporaryFolder folder;

    const std::filesystem::path save = folder.Path() / "save";
    Round before = NewSave();
    std::vector<Clock::duration> ages;
    for (int round = 0; round <= Rounds && !testing::Test::HasFailure(); ++round)
    {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The last round only checks what the one before left.
        const bool isLast = round == Rounds;
        const bool killsInPlay = isLast || chance() % 4 != 0;
        const int changesToSee = isLast ? 0 : static_cast<int>(chance() % 3);
        const std::chrono::milliseconds pause{isLast ? 0 : chance() % LongestPause.count()};
        const std::uint32_t gameSeed = chance();

        Round run;
        ChildProcess game{[&] { PlayOn(save, gameSeed); }};
        ASSERT_TRUE(ReadUntil(game, run, std::bind(IsA, _1, Line::Loaded))) << "The game did not start";
        const Clock::duration age = CheckSaveAfter(before, run.Lines.back().Document);
        if (before.Kill != Clock::time_point::max())
            ages.push_back(age);

        if (killsInPlay)
            ReadUntil(game, run, std::bind(IsA, _1, Line::Started));
        for (int change = 0; change < changesToSee; ++change)
            ReadUntil(game, run, std::bind(IsA, _1, Line::Frame));
        std::promise<void> ended;
        std::thread killer{[&, moment = Clock::now() + pause, hasEnded = ended.get_future()] {
            if (hasEnded.wait_until(moment) != std::future_status::timeout)
                return;
            run.Kill = Clock::now();
            game.Signal(SIGKILL);
        }};
        if (!run.HasQuit())
            ReadUntil(game, run, std::bind(IsA, _1, Line::Quit));
        ended.set_value();
        killer.join();
        ReadUntil(game, run, [](const Line&) { return false; });
        if (run.HasQuit())
            EXPECT_TRUE(game.Succeeds()) << "The game did not end well";

        // Once a start after the end has checked what quitting left, play starts over.
        if (run.HasQuit() && before.HasQuit())
        {
            std::filesystem::remove_all(save);
            run = NewSave();
        }
        before = std::move(run);
    }

    if (ages.empty())
        return;
    std::ranges::sort(ages);
    fmt::print("{} kills; the save was {} ms old at the median and {} ms at worst\n", ages.size(),
               ages[ages.size() / 2] / 1ms, ages.back() / 1ms);
}
}
}
