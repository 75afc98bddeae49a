/*
 * The tests request saves at chosen moments, run simulated frames and read in Heard what happened
 * and in which order: the write, then the news of the local save, then that of the cloud save.
 * Others look at the stored text to see which events a write included. They cover bursts, unbroken
 * requests, loss of focus, quitting, the end of the services and failing writes.
 */
#include "data/events/OneTimeEventsUserModel.h"
#include "data/saving/SaveTriggerProvider.h"
#include "data/saving/UserDataSerializationService.h"
#include "engine/async/FrameLoop.h"
#include "support/SavingTest.h"

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTrigger : public SavingTest
{
protected:
    SaveTrigger()
    {
        Start();
        auto& observer = Services->Resolve<ISaveTriggerObserver>();
        Services->Resolve<IUserDataSerializationService>().OnSerialized().Subscribe([this] { OnWrite(); }).AddTo(Scope);
        observer.OnSaveRequested().Subscribe([this] { Heard += "saved "; }).AddTo(Scope);
        observer.OnSaveCloudRequested().Subscribe([this] { Heard += "cloud "; }).AddTo(Scope);
    }

    // The subscriptions use members of this class, which are gone before the base class is torn
    // down, so they have to end here in case that teardown still writes.
    ~SaveTrigger() override { Scope.Dispose(); }

    void RequestSaveLocal() { Services->Resolve<ISaveTriggerProvider>().RequestSaveLocal(); }

    /// Asks first, which callers may since the write comes later.
    void Record(std::string_view event)
    {
        RequestSave();
        Model<OneTimeEventsUserModel>().MarkCompleted(event);
    }

    std::string Heard;
    bool AreWritesFailing = false;

private:
    void OnWrite()
    {
        // Throws before anything is noted, so a failed write leaves no trace in Heard.
        if (AreWritesFailing)
            throw std::runtime_error{"A failing write"};
        Heard += "write ";
    }
};

TEST_F(SaveTrigger, ABurstGivesOneWriteOnceAFrameHasPassedWithoutARequest)
{
    int framesToAskIn = 4;
    const auto ask = [&] {
        if (framesToAskIn-- <= 0)
            return;
        RequestSave();
        RequestSaveLocal();
    };
    const Subscription asking = TheEngine->Frames().On(FramePhase::Update, ask);

    // Both kinds are requested in each of these four frames. The fifth is the first quiet one and
    // brings a single write for all eight requests.
    RunFrames(4);
    EXPECT_EQ(Heard, "");
    RunFrames(1);
    EXPECT_EQ(Heard, "write saved cloud ");

    // A local request writes without any news for the cloud, and the remaining quiet frames add no
    // further write.
    RequestSaveLocal();
    RunFrames(10);
    EXPECT_EQ(Heard, "write saved cloud write saved ");
}

TEST_F(SaveTrigger, RequestsInEveryFrameStillGiveAWriteEveryHalfSecond)
{
    int frame = 0;
    const Subscription asking =
        TheEngine->Frames().On(FramePhase::Update, [&] { Record("frame " + std::to_string(++frame)); });

    // The wait is counted in whole frames, and may end a frame after it reaches the mark.
    const int framesToWait = static_cast<int>(SaveTriggerProvider::LongestWait / SimulatedClock::FrameTime) + 1;
    while (frame < 5 * framesToWait)
    {
        RunFrames();
        // Events pile up in the model, so each write holds all earlier ones. Any event must be
        // stored once framesToWait frames have passed, and the closing quote keeps "frame 1" from
        // matching "frame 10".
        if (frame > framesToWait)
            ASSERT_THAT(Stored(), HasSubstr("\"frame " + std::to_string(frame - framesToWait) + '"')) << frame;
    }
    EXPECT_EQ(Heard, "write saved cloud write saved cloud write saved cloud write saved cloud ");
}

TEST_F(SaveTrigger, LosingTheFocusWritesWhatIsPendingAndWhatLaterHandlersAskFor)
{
    TheEngine->FocusChanged().Subscribe([&] { Record("on leaving"); }).AddTo(Scope);
    // The system may stop the game as soon as it has had the news.
    std::string storedThen;
    // Looks at the storage within the same frame that brings the loss of focus, so a write in a
    // later frame would be too late.
    const Subscription looking = TheEngine->Frames().On(FramePhase::PointerEvents, [&] { storedThen = Stored(); });
    Record("before");

    Device.SetFocus(false);
    RunFrames();
    EXPECT_THAT(storedThen, HasSubstr(R"(["before","on leaving"])"));

    // The event recorded on leaving is already written, so these frames must not bring a second
    // write.
    RunFrames(5);
    EXPECT_EQ(Heard, "write saved cloud ");
}

TEST_F(SaveTrigger, QuittingWritesARequestOfAHandlerThatIsTheFirstToNeedTheTrigger)
{
    // A new start gives services in which nothing has asked for the trigger yet, unlike those of
    // the constructor. The handler below is the first to do so, when quitting has already begun.
    Start();
    TheEngine->Quitting().Subscribe([&] { Record("on quitting"); }).AddTo(Scope);

    Device.RequestQuit();
    RunFrames();

    EXPECT_THAT(Stored(), HasSubstr("on quitting"));
}

TEST_F(SaveTrigger, EndingWritesOnlyWhatIsPending)
{
    // Nothing was requested, so neither losing the focus nor ending the services may write. In the
    // second half no frame runs after the request, so only the ending can write it.
    Device.SetFocus(false);
    RunFrames();
    Services.reset();
    EXPECT_EQ(Stored(), "");

    Start();
    Record("last");
    Services.reset();
    EXPECT_THAT(Stored(), HasSubstr("last"));
}

TEST_F(SaveTrigger, AFailedWriteIsLoggedAndMadeUpFor)
{
    // Quitting comes last, since it ends the game. The local request must also bring the cloud
    // news, because the failed request, which included the cloud, is still owed.
    const std::function<void()> nextOccasions[]{[&] { RequestSaveLocal(); }, [&] { Device.RequestQuit(); }};
    for (const auto& occasion : nextOccasions)
    {
        AreWritesFailing = true;
        RequestSave();
        // One error in five frames shows that the failed write is not tried again in every frame
        // but waits for the next occasion.
        RunFrames(5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A failing write")));
        EXPECT_EQ(Heard, "");

        AreWritesFailing = false;
        occasion();
        RunFrames(2);
        EXPECT_EQ(std::exchange(Heard, {}), "write saved cloud ");
    }
}
}
}
