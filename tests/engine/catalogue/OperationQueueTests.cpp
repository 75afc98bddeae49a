#include "engine/async/FrameLoop.h"
#include "engine/async/WhenAll.h"
#include "engine/catalogue/OperationQueue.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/desktop/DesktopDevice.h"
#include "engine/device/sdl/SystemClock.h"
#include "engine/device/simulated/SimulatedInput.h"
#include "engine/device/simulated/SimulatedLinks.h"

#include <gtest/gtest.h>

#include <thread>

namespace Vasker::Engine
{
namespace
{
/// A device with the machine's clock, as a player's has: frames do not wait for the workers.
class UnsteppedDevice final : public DesktopDevice
{
public:
    UnsteppedDevice() : DesktopDevice{{}} {}

    PlatformKind Platform() const override { return PlatformKind::Desktop; }
    IClock& Clock() override { return _clock; }
    IDisplay& Display() override { throw std::logic_error{"There is no display"}; }
    ISpeaker& Speaker() override { throw std::logic_error{"There is no speaker"}; }
    SimulatedInput& Input() override { return _input; }
    ILinks& Links() override { return _links; }
    char DecimalSeparator() const override { return '.'; }
    void Poll() override {}
    bool HasFocus() const override { return true; }
    bool IsQuitRequested() const override { return false; }

private:
    SystemClock _clock;
    SimulatedInput _input;
    SimulatedLinks _links;
};

class OperationQueueTest : public testing::Test
{
protected:
    UnsteppedDevice device;
    FrameLoop frames;
    Workers workers;
    OperationQueue queue{frames, device, workers};
};

/// One quick job, as each step of a load is. `isTaken` turns true when the frame thread takes its result.
Task<OperationState::Finish> OneJob(Workers& workers, bool& isTaken)
{
    co_await workers.Run([] {});
    isTaken = true;
    co_return [] { return std::any{}; };
}

TEST_F(OperationQueueTest, UnderARealClockWhatACompletionAsksForIsWaitedForInTheSameFrame)
{
    bool isFirstTaken = false;
    bool isNextTaken = false;
    std::shared_ptr<OperationState> next;
    const std::shared_ptr<OperationState> first = queue.Add("First", {OneJob(workers, isFirstTaken)});
    const Subscription chaining =
        first->Completed().Subscribe([&] { next = queue.Add("Next", {OneJob(workers, isNextTaken)}); });
    // The wait for the workers is over once the frame goes on.
    bool wasNextTakenInTheWait = false;
    const Subscription looking = frames.On(FramePhase::PointerEvents, [&] { wasNextTakenInTheWait = isNextTaken; });

    frames.RunFrame(Seconds{1.0 / 60});
    EXPECT_EQ(first->Status(), OperationStatus::Succeeded);
    ASSERT_TRUE(next);
    EXPECT_TRUE(wasNextTakenInTheWait);
    // What a completion starts still completes at the end of the frame, and not among those that were there before.
    EXPECT_EQ(next->Status(), OperationStatus::Succeeded);
}

/// Jobs whose results each hold the frame thread for a while, as pages going to GL do. Counts those taken.
Task<OperationState::Finish> SlowResults(Workers& workers, int jobs, int& taken)
{
    std::vector<Task<>> results;
    for (int job = 0; job < jobs; ++job)
    {
        results.push_back([](Workers& workers, int& taken) -> Task<> {
            co_await workers.Run([] {});
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
            ++taken;
        }(workers, taken));
    }
    co_await WhenAll(std::move(results));
    co_return [] { return std::any{}; };
}

TEST_F(OperationQueueTest, UnderARealClockAnOperationCompletesAsSoonAsItsWorkIsTakenAndNotAfterTheRest)
{
    // Begun after the queue's wait at the start of the frame, and done by its end, as a load begun in the frame is.
    constexpr int Slow = 6;
    bool isLeadTaken = false;
    int slowTaken = 0;
    std::optional<int> slowTakenAtCompletion;
    std::shared_ptr<OperationState> lead;
    std::shared_ptr<OperationState> slow;
    Subscription watching;
    const Subscription starting = frames.On(FramePhase::Update, [&] {
        if (lead)
            return;
        lead = queue.Add("Lead", {OneJob(workers, isLeadTaken)});
        slow = queue.Add("Slow", {SlowResults(workers, Slow, slowTaken)});
        watching = lead->Completed().Subscribe([&] { slowTakenAtCompletion = slowTaken; });
    });
    // The jobs are trivial, so they are all done when the end of the frame takes their results.
    const Subscription finishing =
        frames.On(FramePhase::Draw, [] { std::this_thread::sleep_for(std::chrono::milliseconds{50}); });

    frames.RunFrame(Seconds{1.0 / 60});
    ASSERT_EQ(lead->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(slow->Status(), OperationStatus::Succeeded);
    ASSERT_TRUE(slowTakenAtCompletion);
    // The lead's job came first, so it completes before any slow result is taken, and not after all of them.
    EXPECT_EQ(*slowTakenAtCompletion, 0);
}

/// A job that takes `length` on a worker.
Task<OperationState::Finish> LongJob(Workers& workers, std::chrono::milliseconds length)
{
    co_await workers.Run([length] { std::this_thread::sleep_for(length); });
    co_return [] { return std::any{}; };
}

TEST_F(OperationQueueTest, UnderARealClockAFrameDoneEarlyTakesWhatComesBeforeTheNextIsDueButNoLater)
{
    struct Case
    {
        std::chrono::milliseconds Job;
        bool IsDoneInTheFrame;
    };
    for (const Case& test : {Case{std::chrono::milliseconds{3}, true}, Case{std::chrono::milliseconds{150}, false}})
    {
        // Begun after the wait at the start of the frame, and done after its end.
        std::shared_ptr<OperationState> operation;
        const Subscription starting = frames.On(FramePhase::Update, [&] {
            if (!operation)
                operation = queue.Add("Job", {LongJob(workers, test.Job)});
        });

        const auto began = std::chrono::steady_clock::now();
        frames.RunFrame(Seconds{1.0 / 60});
        const auto took = std::chrono::steady_clock::now() - began;

        EXPECT_EQ(operation->Status(), test.IsDoneInTheFrame ? OperationStatus::Succeeded : OperationStatus::Running)
            << test.Job.count() << " ms";
        // It never holds the frame beyond its time.
        EXPECT_LT(took, std::chrono::milliseconds{60}) << test.Job.count() << " ms";
        operation->Release();
        while (!workers.IsIdle())
            workers.DeliverNext();
    }
}

TEST_F(OperationQueueTest, UnderARealClockTheTimeSpentWaitingForTheWorkersGoesToSpareWork)
{
    int steps = 0;
    queue.OnSpareTime([&] {
        ++steps;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        return true;
    });

    // Nothing to wait for, so no spare time.
    frames.RunFrame(Seconds{1.0 / 60});
    EXPECT_EQ(steps, 0);

    const std::shared_ptr<OperationState> operation =
        queue.Add("Job", {LongJob(workers, std::chrono::milliseconds{5})});
    const auto began = std::chrono::steady_clock::now();
    frames.RunFrame(Seconds{1.0 / 60});
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_GT(steps, 0);
    // Spare work gives way once the result has come, which is still taken in that frame, and never holds it longer.
    EXPECT_EQ(operation->Status(), OperationStatus::Succeeded);
    EXPECT_LT(took, std::chrono::milliseconds{60});
    const int stepsWhileWaiting = steps;
    frames.RunFrame(Seconds{1.0 / 60});
    EXPECT_EQ(steps, stepsWhileWaiting);
}

TEST_F(OperationQueueTest, AnOperationThatHasEndedIsStillReleasedWithTheQueueWhileHeld)
{
    // Many end and are let go, so that those set aside are pruned in between, while the first and the last are held.
    constexpr int Count = 200;
    std::optional<OperationQueue> own{std::in_place, frames, device, workers};
    std::vector<std::shared_ptr<OperationState>> held;
    for (int index = 0; index < Count; ++index)
    {
        bool isTaken = false;
        std::shared_ptr<OperationState> operation = own->Add("Job", {OneJob(workers, isTaken)});
        frames.RunFrame(Seconds{1.0 / 60});
        frames.RunFrame(Seconds{1.0 / 60});
        ASSERT_TRUE(isTaken) << index;
        ASSERT_EQ(operation->Status(), OperationStatus::Succeeded) << index;
        if (index == 0 || index == Count - 1)
            held.push_back(std::move(operation));
    }
    const std::shared_ptr<OperationState> running =
        own->Add("Running", {LongJob(workers, std::chrono::milliseconds{100})});

    own.reset();
    for (const auto& operation : held)
        EXPECT_TRUE(operation->IsReleased());
    EXPECT_EQ(held.front()->Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(running->IsReleased());
    while (!workers.IsIdle())
        workers.DeliverNext();
}
}
}
