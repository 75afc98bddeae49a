/*
 * Runs small coroutines on the engine's frame loop and checks in which frame each wait ends. A
 * test ties its waits to Scope, moves time by hand with RunFrames and RunFor, and then reads what
 * the waits have written. Sixty frames make a second here.
 */
#include "engine/async/Timers.h"
#include "engine/async/Waits.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
using FrameLoopTest = EngineTest;

Task<> Then(FrameWait wait, std::function<void()> action)
{
    co_await wait;
    action();
}

TEST_F(FrameLoopTest, GameTimeIsScaledAndCappedWhileRealTimeIsNot)
{
    bool hasGameSecondPassed = false;
    bool hasRealSecondPassed = false;
    Then(Delay(1s), [&] { hasGameSecondPassed = true; }).AddTo(Scope);
    Then(Delay(1s, TimeKind::Real), [&] { hasRealSecondPassed = true; }).AddTo(Scope);

    Device.Clock().Stall(10s);
    RunFrames();
    EXPECT_TRUE(hasRealSecondPassed);
    EXPECT_FLOAT_EQ(TheEngine->Frames().DeltaTime(), 1.0f / 3);

    TheEngine->Frames().SetTimeScale(0);
    RunFor(5s);
    TheEngine->Frames().SetTimeScale(2);
    // The long frame gave the delay 1/3 s and the stopped clock nothing. At double speed a frame
    // adds 2/60 s, so the missing 2/3 s takes 20 frames, and 19 are too few.
    RunFrames(19);
    EXPECT_FALSE(hasGameSecondPassed);
    RunFrames();
    EXPECT_TRUE(hasGameSecondPassed);
}

TEST_F(FrameLoopTest, WaitsBegunEarlyInAFrameEndInTheRightOne)
{
    FrameLoop& frames = TheEngine->Frames();
    std::vector<std::string> ended;
    const auto note = [&](std::string name) {
        return [&, name] { ended.push_back(name + std::to_string(frames.FrameCount())); };
    };
    Subscription begin = frames.On(FramePhase::Input, [&] {
        Then(NextFrame(), note("next")).AddTo(Scope);
        Then(Delay(0s), note("delay")).AddTo(Scope);
        Then(WaitForEndOfFrame(), note("end")).AddTo(Scope);
        Then(WaitUntil([] { return true; }), note("until")).AddTo(Scope);
        begin.Dispose();
    });

    RunFrames(3);

    EXPECT_THAT(ended, testing::ElementsAre("until1", "end1", "next2", "delay2"));
}

TEST_F(FrameLoopTest, AConditionThatHoldsForOneFrameEndsOneWait)
{
    int count = 0;
    const auto countEvenFrames = [](const FrameLoop& frames, int& total) -> Task<> {
        // A wait begun in frame 2, just after the last one ended there, must hold on until frame
        // 4, or this loop would never leave the frame.
        for (;; ++total)
            co_await WaitUntil([&] { return frames.FrameCount() % 2 == 0; });
    };
    countEvenFrames(TheEngine->Frames(), count).AddTo(Scope);

    RunFrames(6);

    EXPECT_EQ(count, 3);
}

TEST_F(FrameLoopTest, ARepeatingTimerDoesNotDriftAndOutlivesAFailure)
{
    int beats = 0;
    // A beat takes one and a half frames. Rounding each up to two would give 300 beats instead of
    // 400.
    Every(0.025s, [&] {
        if (++beats == 1)
            throw std::runtime_error{"jammed"};
    }).AddTo(Scope);

    RunFor(10s);

    EXPECT_EQ(beats, 400);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("jammed"));
}
}
}
