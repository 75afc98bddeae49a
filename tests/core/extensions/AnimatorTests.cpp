/*
 * Measures how long the animator waits last, using a small state graph and simulated time. Each
 * test starts a wait, triggers or plays a state, and lets ExpectToLast check that the task is
 * still open shortly before the expected moment and done shortly after it. The waits for a state
 * are started before the state is entered, to show that they hold out until then.
 */
#include "core/extensions/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Vasker::Core
{
namespace
{
class AnimatorExtensionsTest : public EngineTest
{
protected:
    /// Expects the task to end well after that long, give or take the frames that noticing takes.
    void ExpectToLast(Task<> task, Seconds duration)
    {
        // For a duration of 1 s the task must still run at 0.95 s and be done by 1.07 s.
        RunFor(duration - 0.05s);
        EXPECT_FALSE(task.IsDone());
        RunFor(0.12s);
        ASSERT_TRUE(task.IsDone());
        // Rethrows what the task ended with, so a wait that failed on time does not pass.
        std::move(task).Result();
    }

    // Idle loops every 2 s. Open lasts 1 s and names no next state, so only the Rest trigger leads
    // away from it. Blink is over after 0.01 s and passes on to Idle.
    const Ref<Animator> Chest = Build(R"(
        <Node>
          <Animator start="Idle" triggers="Open;Rest">
            <State name="Idle" length="2" loop="true"/>
            <State name="Open" length="1"/>
            <State name="Blink" length="0.01" next="Idle"/>
            <Transition to="Open" trigger="Open" fade="0.2"/>
            <Transition to="Idle" trigger="Rest" fade="0.5"/>
          </Animator>
        </Node>)")
                                    ->GetComponent<Animator>();
    CancellationTokenSource Source;
};

TEST_F(AnimatorExtensionsTest, WhatIsMissingLastsNoTime)
{
    EXPECT_TRUE(HasParameter(*Chest, "Rest"));
    // "Idle" is a state and not a trigger, so it is no parameter; likewise "Rest" is a trigger
    // without a clip and has no duration.
    EXPECT_FALSE(HasParameter(*Chest, "Idle"));
    EXPECT_EQ(ClipDurationByAnimationName(*Chest, "Open"), 1s);
    EXPECT_EQ(ClipDurationByAnimationName(*Chest, "Rest"), 0s);
    EXPECT_EQ(CurrentClipDuration(*Chest, 1), 0s);

    LogCapture warnings{LogLevel::Warning};
    EXPECT_TRUE(PlayAnimationAsync(Chest, "Dance").IsDone());
    EXPECT_THAT(warnings.Take(), testing::ElementsAre("Animation 'Dance' not found in Animator."));
}

TEST_F(AnimatorExtensionsTest, WaitsLastAsLongAsTheClipThatTheyStart)
{
    ExpectToLast(PlayAnimationAsync(Chest, "Open"), 1s);
    // The trigger leads to Idle, so the wait takes the 2 s of that clip and not the 0.5 s of the
    // fade.
    ExpectToLast(SetTriggerAsync(Chest, "Rest"), 2s);

    Chest->SetEnabled(false);
    Task<> run = EnableAndDisableOnFinishAnim(Chest);
    EXPECT_TRUE(Chest->IsEnabled());
    ExpectToLast(std::move(run), 2s);
    EXPECT_FALSE(Chest->IsEnabled());
}

TEST_F(AnimatorExtensionsTest, StateIsCompleteAtItsEndOrOnceEnteredIfItLoops)
{
    Task<> opened = WaitForStateCompleted(Chest, "Open");
    RunFor(3s);
    Chest->SetTrigger("Open");
    // The 3 s spent in Idle do not count. The time starts with the trigger, and the fade of 0.2 s
    // runs within the 1 s of the clip.
    ExpectToLast(std::move(opened), 1s);

    Chest->SetTrigger("Rest");
    // A looping state has no end, so it is complete when the fade of 0.5 s into it is over.
    ExpectToLast(WaitForStateCompleted(Chest, "Idle"), 0.5s);
}

TEST_F(AnimatorExtensionsTest, WaitForTheExitLastsUntilTheFadeAwayIsOver)
{
    Chest->SetTrigger("Open");
    Task<> left = WaitForStateCompleted(Chest, "Open", 0, true);
    // Open has long reached its end by now, but with the last argument true the wait goes on until
    // the state is left.
    RunFor(3s);
    Chest->SetTrigger("Rest");
    ExpectToLast(std::move(left), 0.5s);
}

TEST_F(AnimatorExtensionsTest, StateThatIsSeenForOneFrameIsNotMissed)
{
    // The wait is set up before Play, because Blink passes on to Idle so soon that a later wait
    // could miss it.
    const Task<> blinked = WaitForStateCompleted(Chest, "Blink", 0, true);
    Chest->Play("Blink", 0, 1);
    RunFrames(3);
    EXPECT_TRUE(blinked.IsDone());
}

TEST_F(AnimatorExtensionsTest, WaitsAreCancelledByTheirTokenAndSurviveTheirAnimator)
{
    const auto startAll = [this](const CancellationToken& token) {
        return std::array{PlayAnimationAsync(Chest, "Open", token), SetTriggerAsync(Chest, "Open", token),
                          EnableAndDisableOnFinishAnim(Chest, token),
                          WaitForStateCompleted(Chest, "Open", 0, true, token)};
    };
    auto cancelled = startAll(Source.Token());
    // Shorter than the 1 s of Open, so the waits are still running when the token is cancelled.
    RunFor(0.5s);
    Source.Cancel();
    RunFrames();
    for (Task<>& task : cancelled)
    {
        ASSERT_TRUE(task.IsDone());
        EXPECT_THROW(std::move(task).Result(), OperationCanceled);
    }

    auto orphaned = startAll({});
    // The animator goes while four tasks wait on it. They must notice this and end normally, with
    // no exception and no cancellation.
    Chest->HostObject().DestroyImmediate();
    RunFrames(3);
    for (Task<>& task : orphaned)
    {
        ASSERT_TRUE(task.IsDone());
        EXPECT_NO_THROW(std::move(task).Result());
    }
}
}
}
