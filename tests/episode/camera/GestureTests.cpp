/*
 * Plays finger, mouse and wheel input against the episode camera and checks where the camera
 * stands (Place), how much it shows (Size) and what the view covers. Input goes in through the
 * hands of the fixture, time passes through RunFor and RunFrames, and the camera services are
 * reached through Get. Expected places follow from the scale: at the starting size of 9.6, 480
 * pixels show 9.6 units, so 50 pixels make one unit. The steps within a test build on each other,
 * because the camera keeps its place and size from one gesture to the next.
 */
#include "CameraTest.h"
#include "support/Allocations.h"

namespace Vasker::Episode
{
namespace
{
using Gestures = CameraTest;

TEST_F(Gestures, TheMapFollowsAFingerOrTheMouseFromTheGroundOrAnItemAndStaysWhereItIsPutDown)
{
    // The camera goes against the finger: 100 pixels right and 50 down at 50 pixels a unit give
    // (-2, 1). The second that follows shows that no fling comes after.
    Finger.Drag(OnItem, {100, -50});
    RunFor(1s);
    EXPECT_THAT(Place(), IsAt(-2, 1));

    // Starts from (-2, 1): 150 pixels left add 3 and 200 up take away 4.
    Mouse.Drag(ScreenCentre, {-150, 200});
    RunFor(1s);
    EXPECT_THAT(Place(), IsAt(1, -3));
}

TEST_F(Gestures, AFlingCarriesOnAndDiesDownUnlessTheMapIsCaught)
{
    // 300 pixels a second carry 300 / 60 * 0.008 / (1 - 0.95) units.
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, 60});
    const float letGoAt = Place().y;
    Finger.Up();
    RunFor(4s);
    EXPECT_THAT(Place(), IsAt(0, letGoAt - 0.8f));

    Finger.Flick(ScreenCentre, {0, -100});
    Finger.Down(ScreenCentre);
    const Vector2 caughtAt = Place();
    // The finger holds the map still here, so the fling must be gone for good: neither the hold
    // nor the release may move it.
    RunFor(0.3s);
    Finger.Up();
    RunFor(1s);
    EXPECT_THAT(Place(), IsAt(caughtAt.x, caughtAt.y));
}

TEST_F(Gestures, TheFieldNeverShowsBeyondTheMapButMayEndAtTheBottomPanel)
{
    // Far more than the map is wide, so the camera ends against its limit. The lower left corner
    // of the map then sits 192 pixels above the bottom of the screen, not at the screen's edge.
    Finger.Flick(ScreenCentre, {2000, 2000});
    RunFor(1s);
    EXPECT_THAT(Lens->ScreenToWorld({0, 192}), IsAt(-10, -15));

    Device.Input().Wheel(-100);
    // Zooming out glides over many frames, and the corner must hold in the frames between as well
    // as at the end. The glide stops when the view is as wide as the map, 20 units.
    for (int frame = 0; frame < 90; ++frame)
    {
        RunFrames();
        ASSERT_THAT(Lens->ScreenToWorld({0, 192}), IsAt(-10, -15));
    }
    EXPECT_NEAR(Lens->View().Width(), 20, 0.01);

    Finger.Flick(ScreenCentre, {-2000, -2000});
    EXPECT_THAT(Lens->View().Max, IsAt(10, 15));
}

TEST_F(Gestures, WhatBeginsOnTheHudLeavesTheCameraAlone)
{
    Finger.Flick(OnPanel, {100, 400});
    Pinch(OnPanel, 100);
    LiftBoth();
    Mouse.MoveTo(OnPanel);
    Device.Input().Wheel(3);
    RunFor(1s);
    EXPECT_THAT(Place(), IsAt(0, 0));
    EXPECT_FLOAT_EQ(Size(), 9.6f);

    // Nor does it inherit the map from another finger that has tapped it meanwhile.
    Finger.Down(OnPanel);
    SecondFinger.Tap(ScreenCentre);
    Finger.MoveBy({100, 0});
    Finger.Up();
    EXPECT_THAT(Place(), IsAt(0, 0));

    Get<ICameraZoom>().SetDependOnMapTouchProvider(false);
    // The same pinch as above now works, and ends at 9.6 - 1.5 = 8.1, which also shows that the
    // refused one left nothing behind.
    Pinch(OnPanel, 100);
    LiftBoth();
    EXPECT_NEAR(Size(), 8.1, 0.01);

    Get<IMapIsTouchedProvider>().SetAlwaysTouchedOnAnyInput(true);
    Finger.Drag(OnPanel, {100, 0});
    EXPECT_THAT(Place(), IsAt(-100 * 8.1f / 480, 0));
}

TEST_F(Gestures, APinchZoomsWithinTheLimitsAndTheFingerThatStaysDragsOnWithoutAJump)
{
    Pinch({100, 500}, 100);
    EXPECT_NEAR(Size(), 8.1, 0.01);
    EXPECT_NEAR(Get<ICameraZoom>().IsZoom().value_or(0), 100.0 / 12, 0.01);
    // A pinch takes 0.015 units off the size for each pixel: 300 more would give 3.6, but the
    // limit is 5. The excess is not remembered, so 200 pixels back give 5 + 3 = 8.
    SecondFinger.MoveBy({300, 0});
    EXPECT_FLOAT_EQ(Size(), 5);
    SecondFinger.MoveBy({-200, 0});
    EXPECT_NEAR(Size(), 8, 0.01);

    Finger.Up();
    SecondFinger.MoveBy({});
    EXPECT_THAT(Place(), IsAt(0, 0));
    EXPECT_FALSE(Get<ICameraZoom>().IsZoom());
    // At size 8, 60 pixels make one unit.
    SecondFinger.MoveBy({-60, 0});
    SecondFinger.MoveBy({});
    EXPECT_THAT(Place(), IsAt(1, 0));
}

TEST_F(Gestures, FingersThatLeaveAPinchOneAfterTheOtherFlingNothing)
{
    Pinch(ScreenCentre, 50);
    Finger.Up();
    // 800 pixels a second, which would carry the map on if the last finger of a pinch could fling
    // it.
    SecondFinger.MoveBy({40, 0}, 0.05s);
    SecondFinger.Up();
    const Vector2 leftAt = Place();
    RunFor(1s);
    EXPECT_THAT(Place(), IsAt(leftAt.x, leftAt.y));
}

TEST_F(Gestures, TheWheelGlidesFromWhereverAPinchHasLeftTheZoom)
{
    Pinch(ScreenCentre, 100);
    LiftBoth();
    Mouse.MoveTo(ScreenCentre);
    Device.Input().Wheel(2);
    // The wheel asks for 8.1 - 2 * 0.3 = 7.5. One frame covers about 0.1 of that, counted from the
    // pinched size and not from 9.6. The factor below is 9.6 / 7.5 = 1.28.
    RunFrames();
    EXPECT_NEAR(Size(), 8.0, 0.01);
    RunFor(1s);
    EXPECT_NEAR(Size(), 7.5, 0.01);
    EXPECT_NEAR(Get<ICameraZoom>().CurrentZoomFactor(), 1.28, 0.01);

    Get<ICameraZoom>().ResetZoom();
    RunFor(1s);
    EXPECT_FLOAT_EQ(Size(), 9.6f);
}

TEST_F(Gestures, ADragThatIsCutOffStopsDeadAndTheNextStartsAfresh)
{
    const std::function<void()> cuts[]{[&] { Device.Input().LosePointers(); }, [&] { StartEpisode(); }};
    for (const auto& cut : cuts)
    {
        Finger.Down(ScreenCentre);
        Finger.MoveBy({0, 100}, 0.1s);
        cut();
        RunFrames();
        const Vector2 cutAt = Place();
        // The finger is still down, but its drag ended with the cut: its movement, its release and
        // a drag from the panel must all change nothing.
        Finger.MoveBy({100, 0});
        Finger.Up();
        Finger.Drag(OnPanel, {100, 0});
        EXPECT_THAT(Place(), IsAt(cutAt.x, cutAt.y));

        Finger.Drag({100, 800}, {50, 0});
        EXPECT_THAT(Place(), IsAt(cutAt.x - 1, cutAt.y));
    }
}

TEST_F(Gestures, AHeldFingerGoesOnFromWhereALockOrAForcedMoveHasLeftTheCamera)
{
    ICameraMove& move = Get<ICameraMove>();
    Finger.Down(ScreenCentre);
    move.SetLocked(true);
    // Movement under the lock is lost, not saved up: after unlocking, the camera does not catch up
    // with the finger.
    Finger.MoveBy({100, 0});
    move.SetLocked(false);
    RunFor(0.2s);
    EXPECT_THAT(Place(), IsAt(0, 0));

    const Task<> moving = move.ForceMove({3, 3}, 0.3s);
    Finger.MoveBy({-200, 0});
    RunFor(0.5s);
    EXPECT_THAT(Place(), IsAt(3, 3));
    // The 200 pixels moved during the forced move do not count either, so 50 pixels right lead
    // from x = 3 to x = 2.
    Finger.MoveBy({50, 0});
    RunFor(0.2s);
    EXPECT_THAT(Place(), IsAt(2, 3));
}

TEST_F(Gestures, WaitsCountOnlyRealSwipesAndZooms)
{
    CancellationTokenSource source;
    const Task<> swipe = WaitForSwipeAsync(Get<ICameraMove>());
    const Task<> zooms = WaitForUserZoomsAsync(Get<ICameraZoom>(), 2);
    Task<> cancelled = WaitForUserZoomAsync(Get<ICameraZoom>(), source.Token());
    source.Cancel();
    EXPECT_THROW(std::move(cancelled).Result(), OperationCanceled);

    Finger.Drag(ScreenCentre, {30, 0});
    EXPECT_FALSE(swipe.IsDone());
    Finger.Drag(ScreenCentre, {40, 0});
    EXPECT_TRUE(swipe.IsDone());

    // A change of 0.1 pixel must not count. If it did, the step to 110 would already be the second
    // zoom and finish the wait.
    Pinch(ScreenCentre, 0.1f);
    SecondFinger.MoveTo(ScreenCentre + Vector2{110, 0});
    EXPECT_FALSE(zooms.IsDone());
    SecondFinger.MoveTo(ScreenCentre + Vector2{120, 0});
    EXPECT_TRUE(zooms.IsDone());
}

TEST_F(Gestures, RestingAndCoastingAllocateNothing)
{
    Finger.Flick(ScreenCentre, {30, 30});
    // Two frames pass uncounted; the five seconds then take in both the end of the coasting and
    // the rest after it.
    RunFrames(2);
    EXPECT_EQ(AllocationsOf([&] { RunFor(5s); }), 0);
}
}
}
