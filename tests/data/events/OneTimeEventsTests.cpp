/*
 * Completes one-time events directly, by a published message and by a bare id, and checks that
 * they are recorded once and survive a restart. Start is called twice, and the second run has to
 * find the ids in what the first one stored.
 */
#include "data/events/OneTimeEventsProvider.h"
#include "data/saving/SaveTriggerProvider.h"
#include "support/SavingTest.h"

namespace Vasker::Data
{
namespace
{
class MessageLessonPassed final : public IOneTimeEvent
{
public:
    explicit MessageLessonPassed(std::string lesson) : _lesson{std::move(lesson)} {}

    // "Zoom" is recorded as "ZoomPassed", so asking for the bare lesson name finds nothing.
    std::string ID() const override { return _lesson + "Passed"; }

private:
    std::string _lesson;
};

using OneTimeEvents = SavingTest;

TEST_F(OneTimeEvents, AreRecordedOnceHoweverTheyComeAndLastIntoTheNextRun)
{
    Start();
    auto& events = Services->Resolve<IOneTimeEventsProvider>();
    auto& broker = Services->Resolve<IMessageBrokerService>();
    int messages = 0;
    int saves = 0;
    broker.Receive<MessageLessonPassed>().Subscribe([&] { ++messages; }).AddTo(Scope);
    Services->Resolve<ISaveTriggerObserver>().OnSaveRequested().Subscribe([&] { ++saves; }).AddTo(Scope);

    // The second round repeats what is already recorded: its messages still arrive, but it asks
    // for no save.
    for (int round = 0; round < 2; ++round)
    {
        events.Complete(MessageLessonPassed{"Zoom"});
        RunFrames(2);
        broker.Publish(MessageLessonPassed{"Hint"});
        RunFrames(2);
        events.SaveCompleted("shown_unlocked_season_with_index_3");
        RunFrames(2);
    }

    // Complete also publishes its event, so two rounds of two events make four messages.
    EXPECT_EQ(messages, 4);
    EXPECT_EQ(saves, 3);
    EXPECT_THAT(Stored(), testing::HasSubstr(R"(["ZoomPassed","HintPassed","shown_unlocked_season_with_index_3"])"));

    Start();
    const auto& nextRun = Services->Resolve<IOneTimeEventsProvider>();
    EXPECT_TRUE(nextRun.IsCompleted(MessageLessonPassed{"Hint"}));
    EXPECT_TRUE(nextRun.IsCompleted("shown_unlocked_season_with_index_3"));
    EXPECT_FALSE(nextRun.IsCompleted("Hint"));
}
}
}
