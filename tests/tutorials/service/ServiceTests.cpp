/*
 * Checks how sheet rows become ordered lesson lists for episodes and lobby, and how the service
 * runs, announces and records those lessons. AllTutorialsInGame supplies the data, TimedLessons
 * turns it into lessons of one second, and TutorialService runs them and publishes through Broker.
 * The fixture writes each message into Heard, so a test compares one list to see both what ran and
 * in which order.
 */
#include "core/messages/MessageBrokerService.h"
#include "engine/async/Waits.h"
#include "engine/di/SceneContainers.h"
#include "engine/json/JsonMapping.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"
#include "tutorials/definitions/AllTutorialsInGame.h"
#include "tutorials/service/TutorialClass.h"
#include "tutorials/service/TutorialService.h"

#include <gmock/gmock.h>

namespace Vasker::Tutorials
{
namespace
{
using namespace testing;

// A trigger that lacks its Episode counts as no trigger: "half" lands in the lobby list and its
// trigger maps to an empty object. "absent" has type 0 and reaches neither list. "late" and "tied"
// share order 2, and Zoom is expected before Hint.
constexpr std::string_view Rows = R"({
    "late":   {"TutorialType": "Zoom", "Order": 2, "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 3}},
    "tied":   {"TutorialType": "Hint", "Order": 2, "Trigger": {"Season": 1, "Episode": 2}},
    "first":  {"TutorialType": "Collections", "Order": 1, "Trigger": {"Season": 1, "Episode": 1}},
    "half":   {"TutorialType": "Magnet", "Order": 9, "Trigger": {"Season": 1}, "DefaultText": "Pull!"},
    "absent": {"TutorialType": 0, "Order": 3}})";

auto Is(TutorialType type)
{
    return Pointee(Property(&ITutorialData::TutorialType, type));
}

TEST(Definitions, ARowsTriggerDecidesItsListAndItsOrderItsPlace)
{
    const AllTutorialsInGame all{*SheetOf<TutorialData>(Rows)};

    ASSERT_THAT(all.AllTutorialsForEpisode(),
                ElementsAre(Is(TutorialType::Collections), Is(TutorialType::Zoom), Is(TutorialType::Hint)));
    // No row names EpisodeLaunch, so AllTutorialsInGame adds it by itself, ahead of Magnet with
    // its order of 9.
    ASSERT_THAT(all.AllTutorialsForLobby(), ElementsAre(Is(TutorialType::EpisodeLaunch), Is(TutorialType::Magnet)));
    EXPECT_EQ(all.AllTutorialsForLobby()[1]->DefaultText(), "Pull!");
    EXPECT_EQ(ToJson(all.AllTutorialsForEpisode()[2]->Trigger()),
              Json::Parse(R"({"Season": 1, "Episode": 2, "FoundItems": 0})"));
    EXPECT_EQ(ToJson(all.AllTutorialsForLobby()[1]->Trigger()), Json::Parse("{}"));
}

/// Lessons that take a second, and then fail if they are told to.
struct TimedLessons final : ITutorialFactory
{
    struct Lesson final : EpisodeTutorialBase
    {
        Lesson(SharedTutorialData data, bool fails) : EpisodeTutorialBase{std::move(data), nullptr}, Fails{fails} {}

        // The failure comes after the delay, so a failing lesson has already been announced as
        // started and has held the service for a second.
        Task<> Execute(CancellationToken token) override
        {
            co_await Delay(1s, token);
            if (Fails)
                throw std::runtime_error{"No target"};
        }

        bool Fails;
    };

    std::unique_ptr<IEpisodeTutorial> CreateTutorial(SharedTutorialData data, SharedEpisodeModel) const override
    {
        // Fail is copied when the lesson is created; changing it later affects only lessons
        // created afterwards.
        return std::make_unique<Lesson>(data, Fail);
    }

    std::unique_ptr<ITutorial> CreateTutorial(SharedTutorialData data) const override
    {
        return CreateTutorial(data, nullptr);
    }

    bool Fail = false;
};

class Service : public EngineTest
{
protected:
    Service()
    {
        Note<TutorialStartedMessage>("start ");
        Note<TutorialPassedMessage>("pass ");
        Note<TutorialGameplayStartedMessage>("start in episode ");
        Note<TutorialGameplayPassedMessage>("pass in episode ");
    }

    template <class T>
    void Note(std::string what)
    {
        Broker.Receive<T>()
            .Subscribe([this, what](const T& message) { Heard.push_back(what + std::string{NameOf(message.Type)}); })
            .AddTo(Scope);
    }

    // Members are built in the order of declaration, so All has to precede the two entries read
    // from it, and Lessons, Events and Broker have to precede Tutorials.
    const AllTutorialsInGame All{*SheetOf<TutorialData>(Rows)};
    const SharedTutorialData Launch = All.AllTutorialsForLobby()[0];
    const SharedTutorialData Zoom = All.AllTutorialsForEpisode()[1];

    MessageBrokerService Broker;
    UnsavedModel<OneTimeEventsUserModel> Saved;
    SaveRequestCounter Saves;
    OneTimeEventsProvider Events{Saved, Saves, Broker};
    TimedLessons Lessons;
    TutorialService Tutorials{Lessons, Events, Broker};
    std::vector<std::string> Heard;
};

TEST_F(Service, RunsOneLessonAtATimeAndEachOnlyOnce)
{
    // The first call starts its lesson before it returns. The other two wait, which is why only
    // one start has been heard so far.
    const Task<> first = Tutorials.Execute(Launch, {});
    const Task<> again = Tutorials.Execute(Launch, {});
    const Task<> other = Tutorials.Execute(Zoom, nullptr, {});
    EXPECT_THAT(Heard, ElementsAre("start EpisodeLaunch"));
    EXPECT_TRUE(Tutorials.IsExecuting().Value());

    // Launch ends at 1 s, the repeated request for it then ends without a second start, and Zoom
    // runs from about 1 s to 2 s. At 1.5 s a new request for Launch is done at once although Zoom
    // is still running, so a passed lesson does not queue.
    RunFor(1.5s);
    EXPECT_TRUE(Tutorials.Execute(Launch, {}).IsDone());
    RunFor(1s);
    EXPECT_THAT(Heard, ElementsAre("start EpisodeLaunch", "pass EpisodeLaunch", "start in episode Zoom",
                                   "pass in episode Zoom"));
    EXPECT_TRUE(Events.IsCompleted("EpisodeLaunchPassed") && Events.IsCompleted("ZoomPassed"));
    EXPECT_FALSE(Tutorials.IsExecuting().Value());
}

TEST_F(Service, ALessonThatIsCancelledFailsOrLosesItsSceneIsNotPassedAndMakesWay)
{
    CancellationTokenSource cancellation;
    Task<> running = Tutorials.Execute(Launch, cancellation.Token());
    Task<> waiting = Tutorials.Execute(Launch, cancellation.Token());
    // The two cancelled tasks end differently: the lesson that was running finishes without an
    // exception, while the one still waiting for its turn throws.
    cancellation.Cancel();
    RunFrames();
    EXPECT_NO_THROW(std::move(running).Result());
    EXPECT_THROW(std::move(waiting).Result(), OperationCanceled);

    Lessons.Fail = true;
    Task<> failing = Tutorials.Execute(Launch, {});
    RunFor(1.5s);
    EXPECT_THROW(std::move(failing).Result(), std::runtime_error);

    // Disposing the detached task in the middle of the lesson's delay must clear IsExecuting at
    // once, with no frame run in between, or the next lesson could not start.
    Tutorials.Execute(Launch, {}).Detach().Dispose();
    EXPECT_FALSE(Tutorials.IsExecuting().Value());
    const Task<> last = Tutorials.Execute(Launch, {});
    // The four starts are the cancelled, the failed, the disposed and the last lesson. The waiting
    // one was never announced, and no pass was heard.
    EXPECT_THAT(Heard, AllOf(SizeIs(4), Each(Eq("start EpisodeLaunch"))));
}

TEST_F(Service, TheFactoryRefusesALobbyLessonInAnEpisode)
{
    const SceneContainers containers{TheEngine->Scenes()};
    // Passing a model, even a null one, asks for an episode lesson. The class behind Launch does
    // not implement that interface, and the error names the class.
    EXPECT_THAT([&] { TutorialFactory{containers}.CreateTutorial(Launch, nullptr); },
                ThrowsMessage<std::logic_error>("Type TutorialEpisodeButton must implement IEpisodeTutorial"));
}
}
}
