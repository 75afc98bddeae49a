/*
 * Drives a wait for taps and a wait for one button's click with simulated finger and mouse input.
 * Tasks are started first and then asked whether they are done as the input arrives.
 * Live.Subscriptions, read before and after, shows whether a wait has left a subscription behind.
 */
#include "support/CanvasTest.h"
#include "tutorials/overlay/ButtonExtensions.h"
#include "tutorials/overlay/TapsAwaiter.h"

namespace Vasker::Tutorials
{
namespace
{
class PlayerWaitTest : public CanvasTest
{
protected:
    const Ref<Button> TheButton = BuildCanvas("<Node><Image/><Button/></Node>")->GetComponentInChildren<Button>();
    CancellationTokenSource Source;
};

TEST_F(PlayerWaitTest, EachReleaseCountsOnceWhereverItIs)
{
    EXPECT_TRUE(TapsAwaiter::WaitForTapsAsync(0, {}).IsDone());

    // Takes three releases to end: the finger tap and the mouse tap count one each, and the held
    // press counts only at Finger.Up.
    const Task<> wait = TapsAwaiter::WaitForTapsAsync(Source.Token());
    Finger.Tap(ScreenCentre);
    RunFrames(5);
    Mouse.Tap({5, 5});
    Finger.Down({5, 5});
    RunFrames(5);
    EXPECT_FALSE(wait.IsDone());
    Finger.Up();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(PlayerWaitTest, OnlyAClickOnTheButtonEndsTheWaitForIt)
{
    const auto subscriptions = Live.Subscriptions;
    const Task<> wait = WaitForClickAsync(*TheButton, Source.Token());
    Finger.Tap({5, 5});
    EXPECT_FALSE(wait.IsDone());
    Finger.Tap(ScreenCentre);
    EXPECT_TRUE(wait.IsDone());
    RunFor(1s);
    EXPECT_EQ(Live.Subscriptions, subscriptions);
}

TEST_F(PlayerWaitTest, BothWaitsCanBeCancelled)
{
    const auto subscriptions = Live.Subscriptions;
    Task<> click = WaitForClickAsync(*TheButton, Source.Token());
    Task<> taps = TapsAwaiter::WaitForTapsAsync(1, Source.Token());
    // Both subscriptions must be gone when Cancel returns, and the later tap must not turn a
    // cancellation into a completion.
    Source.Cancel();
    EXPECT_EQ(Live.Subscriptions, subscriptions);
    Finger.Tap(ScreenCentre);
    EXPECT_THROW(std::move(click).Result(), OperationCanceled);
    EXPECT_THROW(std::move(taps).Result(), OperationCanceled);
}
}
}
