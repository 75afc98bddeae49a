/*
 * Checks how the focus service moves and zooms the camera, and how that gets along with the
 * player's own dragging, pinching and wheel. Its glides are Tasks, which a test holds while it
 * runs frames. A position is reached when it lies in the middle of the field above the bottom
 * panel, not of the screen. That field is 768 of 960 pixels high, and a camera's size is half the
 * height it shows.
 */
#include "CameraTest.h"
#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "support/LogCapture.h"

namespace Vasker::Episode
{
namespace
{
class Focus : public CameraTest
{
protected:
    static Bounds Box(Vector2 centre, Vector2 size) { return Bounds::Of(Rect::Around(centre, size)); }

    /// What is in the middle of the field above the panel.
    Vector2 Shown() const { return Lens->ScreenToWorld({270, 576}); }

    // Initialised after the base constructor, so the container is filled by then.
    ICameraFocusService& Service = Get<ICameraFocusService>();
};

TEST_F(Focus, TheSizeLimitsFollowTheMapTheScreenAndThePanel)
{
    // A size s shows 1.125 s units across and 1.6 s above the panel. The map of 20 by 30 allows
    // the smaller of 20 / 1.125 = 17.778 and 30 / 1.6 = 18.75. A margin of 96 pixels leaves 0.7 of
    // the height, so 14 / 1.4 = 10. The largest map meets a limit that doesn't come from its size,
    // and the narrowest, 4.5 / 1.125 = 4, pulls the minimum down too.
    const struct
    {
        Vector2 Map;
        float UnsafeBottom, Min, Max;
    } cases[]{{{20, 30}, 0, 5, 17.778f},
              {{20, 16}, 0, 5, 10},
              {{20, 14}, 96, 5, 10},
              {{90, 90}, 0, 5, 18.204f},
              {{4.5f, 30}, 0, 4, 4}};
    for (const auto& given : cases)
    {
        Device.Display().SetUnsafeMargins(given.UnsafeBottom, 0);
        Service.UpdateCameraBounds(Box({}, given.Map));
        RunFrames(2);
        EXPECT_NEAR(Get<ICameraZoom>().MinCameraSize(), given.Min, 0.01);
        EXPECT_NEAR(Get<ICameraZoom>().MaxCameraSize(), given.Max, 0.01);
        EXPECT_LE(Size(), given.Max + 0.01);
    }
}

TEST_F(Focus, TheHudMeasuresTheUnsafeMargins)
{
    Device.Display().SetUnsafeMargins(48, 24);
    RunFrames();
    EXPECT_NEAR(Hud->UnsafeAreaBottomHeightUnits(), 96, 0.01);
    EXPECT_NEAR(Hud->UnsafeAreaTopHeightUnits(), 48, 0.01);
    EXPECT_NEAR(Hud->UnsafeAreaBottomHeightPixels(), 48, 0.01);
    EXPECT_NEAR(Hud->UnsafeAreaTopHeightPixels(), 24, 0.01);
}

TEST_F(Focus, APositionEndsUpAboveThePanelAtTheSizeAskedFor)
{
    // The second argument is a share of the way between the size limits: -1 is held at the minimum
    // of 5, and 0.5 gives (5 + 17.778) / 2 = 11.39.
    const Task<> gliding = Service.MoveAndZoomToPosition({2, 4}, -1, 0.5s);
    RunFor(0.25s);
    EXPECT_FALSE(gliding.IsDone());
    RunFor(0.3s);
    EXPECT_TRUE(gliding.IsDone());
    EXPECT_THAT(Shown(), IsAt(2, 4));
    EXPECT_FLOAT_EQ(Size(), 5);

    EXPECT_TRUE(Service.MoveAndZoomToPosition({-3, 1}, 0.5f, 0s).IsDone());
    EXPECT_THAT(Shown(), IsAt(-3, 1));
    EXPECT_NEAR(Size(), 11.39, 0.01);

    // Only at the new size does the map allow this place.
    Service.MoveAndZoomImmediately({7, 0}, 1);
    // MoveAndZoomImmediately takes a size, not a share. At 11.39 the view is 12.8 wide and would
    // get no further than x = 3.6.
    EXPECT_THAT(Shown(), IsAt(7, 0));
}

TEST_F(Focus, ASpeedGivesTheDurationWithinItsLimits)
{
    // The way is 4 units: speed 8 takes 0.5 s, while 100 would take 0.04 s and 1 would take 4 s,
    // so both meet a limit. Speed 0 gets the shortest time.
    const std::pair<float, Seconds> cases[]{{8, 0.5s}, {0, 0.2s}, {100, 0.2s}, {1, 1s}};
    for (const auto& [speed, duration] : cases)
    {
        Service.MoveAndZoomImmediately({}, 5);
        const Task<> gliding = Service.MoveAndZoomToPositionWithSpeed({4, 0}, 0, speed, {}, 0.2s, 1s);
        RunFor(duration - 0.05s);
        EXPECT_FALSE(gliding.IsDone()) << speed;
        RunFor(0.1s);
        EXPECT_TRUE(gliding.IsDone()) << speed;
    }
}

TEST_F(Focus, ABoxIsFittedOrOnlyZoomedOutFor)
{
    Task<float> fitting = Service.MoveAndZoomToFocusBounds(Box({1, 2}, {2, 12.8f}), 0.2s);
    RunFor(0.3s);
    EXPECT_NEAR(std::move(fitting).Result(), 8, 0.01);
    EXPECT_THAT(Shown(), IsAt(1, 2));

    Task<float> small = Service.MoveAndTryZoomOutToFocusBounds(Box({3, 3}, {1, 1}), 0.2s);
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(std::move(small).Result(), 5);
    EXPECT_NEAR(Size(), 8, 0.01);
    // The camera stays at 8, but the place is worked out for the returned 5: the field's middle
    // lies a tenth of that 10 unit view above the screen's, so 3 - 1 = 2.
    EXPECT_THAT(Place(), IsAt(3, 2));

    // Held although its result isn't read, because dropping a task stops its move.
    const Task<float> wide = Service.MoveAndTryZoomOutToFocusBounds(Box({}, {13.5f, 1}), 0.2s);
    RunFor(0.3s);
    EXPECT_NEAR(Size(), 12, 0.01);

    Service.MoveAndZoomToFocusBoundsImmediately(Box({-2, 0}, {9, 1}));
    // The bounds become just what is shown, which leaves the drag no room.
    Service.UpdateCameraBoundsToFitRenderedArea(Size());
    Finger.Drag(ScreenCentre, {100, 100});
    EXPECT_NEAR(Size(), 8, 0.01);
    EXPECT_THAT(Shown(), IsAt(-2, 0));
}

TEST_F(Focus, AMoveThatIsCancelledOrDroppedLeavesTheCameraThereAndToThePlayer)
{
    for (const bool isCancelled : {true, false})
    {
        Service.MoveAndZoomImmediately({}, 9.6f);
        CancellationTokenSource source;
        std::optional<Task<>> gliding = Service.MoveAndZoomToPosition({3, 3}, 0, 1s, source.Token());
        RunFor(0.2s);
        const Vector2 place = Place();
        const float size = Size();
        if (isCancelled)
        {
            source.Cancel();
            EXPECT_THROW(std::move(*gliding).Result(), OperationCanceled);
        }
        // In the round without a cancel, this alone has to stop the move.
        gliding.reset();

        Mouse.Drag(ScreenCentre, {48, 0});
        EXPECT_FLOAT_EQ(Size(), size);
        // 48 of 960 pixels are a twentieth of a view two sizes high: size / 10.
        EXPECT_THAT(Place(), IsAt(place.x - size / 10, place.y));
    }
}

TEST_F(Focus, ALaterMoveTakesOverAndKeepsThePlayerOutUntilItsOwnEnd)
{
    const Task<> first = Service.MoveAndZoomToPosition({-4, -4}, 1, 2s);
    RunFor(0.1s);
    const Task<> second = Service.MoveAndZoomToPosition({3, 3}, 0, 0.5s);
    Mouse.Flick(ScreenCentre, {100, 0});
    Device.Input().Wheel(-5);
    // Outlasts the 2 s of the first move, which would otherwise pull the camera back to its own
    // goal.
    RunFor(3s);
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_THAT(Shown(), IsAt(3, 3));
    EXPECT_FLOAT_EQ(Size(), 5);
}

TEST_F(Focus, LocksNestByReason)
{
    const auto whatResponds = [&] {
        // The service itself works under a lock, so each round starts at exactly x = 0 and size
        // 9.6.
        Service.MoveAndZoomImmediately({}, 9.6f);
        Finger.Drag(ScreenCentre, {50, 0});
        Pinch(ScreenCentre, 50);
        LiftBoth();
        return std::string{Place().x != 0 ? "move" : ""} + (Size() != 9.6f ? "zoom" : "");
    };
    auto& locker = Get<ICameraMoveAndZoomLocker>();
    const ICameraLockingReasonMoveOnly moveOnly;
    const CameraLockingReason both{true, true};
    LogCapture log{LogLevel::Info};

    locker.AddLockReason(moveOnly);
    locker.AddLockReason(both);
    locker.AddLockReason(both);
    EXPECT_EQ(whatResponds(), "");
    locker.RemoveReason(both);
    locker.RemoveReason(both);
    EXPECT_EQ(whatResponds(), "zoom");
    locker.RemoveReason(moveOnly);
    EXPECT_EQ(whatResponds(), "movezoom");

    const std::vector<std::string> lines = log.Take();
    // Six calls make four lines, because adding or removing the same reason a second time changes
    // nothing. That makes lines[2] the first removal of both.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "[CameraLocker] moveLocked=True zoomLocked=False reasons=1");
}
}
}
