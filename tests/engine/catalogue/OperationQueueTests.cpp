#include "engine/async/FrameLoop.h"
#include "engine/catalogue/OperationQueue.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/desktop/DesktopDevice.h"
#include "engine/device/sdl/SystemClock.h"
#include "engine/device/simulated/SimulatedInput.h"
#include "engine/device/simulated/SimulatedLinks.h"

#include <gtest/gtest.h>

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

/// One quick job, as each step of a load is. `isTaken` turns true when the frame thread takes its result.
Task<OperationState::Finish> OneJob(Workers& workers, bool& isTaken)
{
    co_await workers.Run([] {});
    isTaken = true;
    co_return [] { return std::any{}; };
}

TEST(OperationQueueTest, UnderARealClockWhatACompletionAsksForIsWaitedForInTheSameFrame)
{
    UnsteppedDevice device;
    FrameLoop frames;
    Workers workers;
    OperationQueue queue{frames, device, workers};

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
}
}
