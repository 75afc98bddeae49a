/*
 * Drives a countdown timer through game time and compares the order of its callbacks as one string
 * of notes. Plain countdowns go through Start, awaited ones through RunRounds, and both write to
 * Notes, which NotesAfter hands over and empties. A test therefore sees just what happened since
 * it last asked. Cue and Reaction let a test act on the timer from inside one of its own
 * callbacks.
 */
#include "core/utils/SimpleTimer.h"
#include "engine/async/FrameLoop.h"
#include "engine/reactive/ReactiveProperty.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Vasker::Core
{
namespace
{
class SimpleTimerTest : public EngineTest
{
protected:
    /// Notes each callback, and then runs Reaction with the note.
    void Start(int seconds)
    {
        Timer->Start(
            seconds, [this](int left) { Note(std::to_string(left)); }, [this] { Note("done"); },
            [this] { Note("stop"); });
    }

    /// One awaited countdown after another, as a feature that nudges the player runs them.
    Task<> RunRounds(int rounds, int seconds, CancellationToken token = {}, CompositeDisposable* scope = nullptr)
    {
        for (int round = 0; round < rounds; ++round)
        {
            // A cancelled countdown comes back as true instead of ending the coroutine, so the
            // loop goes on to its next round.
            const bool isCancelled =
                co_await SuppressCancellation(Timer->StartTimerAsyncWithPauseHandling(seconds, IsPaused, token, scope));
            Note(isCancelled ? "cancelled" : "done");
        }
    }

    void Note(const std::string& note)
    {
        Notes += (Notes.empty() ? "" : " ") + note;
        // Reaction is swapped out before it runs, so a restart that brings the same cue round
        // again doesn't set it off twice. While Cue is empty no note matches it, and the unset
        // Reaction is not called.
        if (note == Cue)
            std::exchange(Reaction, [] {})();
    }

    std::string NotesAfter(Seconds duration)
    {
        RunFor(duration);
        return std::exchange(Notes, {});
    }

    // Held by pointer so that a test can destroy the timer in mid-countdown or inside a callback.
    std::unique_ptr<SimpleTimer> Timer = std::make_unique<SimpleTimer>();
    ReactiveProperty<bool> IsPaused;
    std::string Notes;
    std::string Cue;
    std::function<void()> Reaction;
};

TEST_F(SimpleTimerTest, TicksAtOnceAndThenEachSecondOfGameTime)
{
    Start(3);
    EXPECT_EQ(NotesAfter(0.9s), "3");
    EXPECT_EQ(NotesAfter(0.2s), "2");

    // At time scale 0 the beat stands still. 1.1 s had passed, so 1.8 s more reaches 2.9 s and
    // gives only the beat at 2 s; the one at 3 s ends the count.
    TheEngine->Frames().SetTimeScale(0);
    EXPECT_EQ(NotesAfter(3s), "");
    TheEngine->Frames().SetTimeScale(1);
    EXPECT_EQ(NotesAfter(1.8s), "1");
    EXPECT_EQ(NotesAfter(0.2s), "0 done");
    EXPECT_EQ(NotesAfter(3s), "");
    // Running out is not the same as being stopped; only Dispose sets this.
    EXPECT_FALSE(Timer->IsStopped());

    for (const int nothing : {0, -5})
    {
        Start(nothing);
        // With nothing to count, both callbacks have come before Start returns, without a frame
        // being run.
        EXPECT_EQ(Notes, "0 done");
        EXPECT_EQ(NotesAfter(2s), "0 done");
    }
}

TEST_F(SimpleTimerTest, PauseDropsBeatsWithoutMovingThemAndResumeCountsNothing)
{
    Start(3);
    EXPECT_EQ(NotesAfter(1.2s), "3 2");
    // Resuming a timer that isn't paused neither ticks nor shifts the beat.
    Timer->Resume();
    Timer->Pause();
    EXPECT_EQ(NotesAfter(2.5s), "");

    Timer->Resume();
    // The beats at 2 s and 3 s fell into the pause and are lost. Resumed at 3.7 s, the timer is
    // silent at 3.9 s and counts on with the beat at 4 s.
    EXPECT_EQ(NotesAfter(0.2s), "");
    EXPECT_EQ(NotesAfter(0.2s), "1");
}

TEST_F(SimpleTimerTest, StopsOnceWhenDisposedAndRestartsUnpaused)
{
    LogCapture log{LogLevel::Info};
    Start(1);
    Timer->Pause();
    Timer->Resume();
    Timer->Pause();
    Timer->Dispose();
    // After Dispose, Resume logs nothing and Pause gets no further than its "try" line. The second
    // Dispose is logged but gives no second "stop".
    Timer->Resume();
    Timer->Pause();
    EXPECT_TRUE(Timer->IsStopped());
    Timer->Dispose();
    EXPECT_EQ(NotesAfter(2s), "1 stop");

    // Restart reuses the seconds and callbacks of the last Start and clears the pause that was in
    // force at Dispose.
    Timer->Restart();
    EXPECT_FALSE(Timer->IsStopped());
    EXPECT_EQ(NotesAfter(1.1s), "1 0 done");
    EXPECT_THAT(log.Take(),
                testing::ElementsAre("[SimpleTimer Pause try ", "[SimpleTimer Paused ", "[SimpleTimer Resume ",
                                     "[SimpleTimer Pause try ", "[SimpleTimer Paused ", "[SimpleTimer Dispose ",
                                     "[SimpleTimer Pause try ", "[SimpleTimer Dispose ", "[SimpleTimer Restart ",
                                     "[SimpleTimer onComplete "));
}

TEST_F(SimpleTimerTest, CallbacksMayDisposeRestartOrDestroyIt)
{
    const std::function<void()> dispose = [this] { Timer->Dispose(); };
    const std::function<void()> restart = [this] { Timer->Restart(); };
    const std::function<void()> destroy = [this] { Timer.reset(); };
    // Each case holds the note that triggers the reaction, the reaction, and all notes expected.
    // Disposing at "0" puts "stop" in the place of "done", while destroying the timer gives no
    // "stop" at all. For the cue "2" the reaction already runs inside Start.
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> cases{
        {"2", dispose, "2 stop"},
        {"0", dispose, "2 1 0 stop"},
        {"stop", dispose, "2 1 0 done stop"},
        {"1", restart, "2 1 2 1 0 done stop"},
        {"done", restart, "2 1 0 done 2 1 0 done stop"},
        {"stop", restart, "2 1 0 done stop 2 1 0 done"},
        {"2", destroy, "2"},
        {"0", destroy, "2 1 0"},
        {"done", destroy, "2 1 0 done"},
        {"stop", destroy, "2 1 0 done stop"}};

    for (const auto& [cue, reaction, notes] : cases)
    {
        Timer = std::make_unique<SimpleTimer>();
        Cue = cue;
        Reaction = reaction;
        Start(2);
        RunFor(5s);
        // The destroy cases have usually emptied the pointer by now. In the last one this very
        // call destroys the timer from its "stop" callback.
        if (Timer)
            Timer->Dispose();
        EXPECT_EQ(NotesAfter(3s), notes) << "at " << cue;
    }
}

TEST_F(SimpleTimerTest, AwaitedCountdownFollowsTheGamesPauseAndLastsThroughARestart)
{
    IsPaused.Set(true);
    RunRounds(1, 3).AddTo(Scope);
    EXPECT_EQ(NotesAfter(5.5s), "");
    IsPaused.Set(false);
    EXPECT_EQ(NotesAfter(2s), "");

    // The awaiting round survives the restart and counts from 3 again. The beat at 1 s is lost to
    // the pause, so those at 2, 3 and 4 s finish it.
    Timer->Restart();
    IsPaused.Set(true);
    EXPECT_EQ(NotesAfter(1.5s), "");
    IsPaused.Set(false);
    EXPECT_EQ(NotesAfter(2.4s), "");
    EXPECT_EQ(NotesAfter(0.2s), "done");

    LogCapture log{LogLevel::Info};
    // The round is over, so the game's pause no longer reaches the timer and nothing is logged.
    IsPaused.Set(true);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(SimpleTimerTest, RoundThatFollowsAnEndOrAForcedStopRunsAndPausesLikeTheFirst)
{
    RunRounds(3, 2).AddTo(Scope);
    EXPECT_EQ(NotesAfter(2.5s), "done");
    // Cancels the second round half a second in. The third then meets the pause and ends only
    // after two beats outside it.
    Timer->Dispose();
    IsPaused.Set(true);
    EXPECT_EQ(NotesAfter(3.5s), "cancelled");
    IsPaused.Set(false);
    EXPECT_EQ(NotesAfter(2s), "done");
}

TEST_F(SimpleTimerTest, TokenStopsItsOwnRoundAndNoLaterOne)
{
    CancellationTokenSource first;
    CancellationTokenSource second;
    RunRounds(1, 9, first.Token()).AddTo(Scope);
    // This takes over the timer, yet the first round goes on waiting until its own token is
    // cancelled.
    RunRounds(2, 9, second.Token()).AddTo(Scope);
    EXPECT_EQ(NotesAfter(1s), "");

    first.Cancel();
    EXPECT_EQ(NotesAfter(1s), "cancelled");
    EXPECT_FALSE(Timer->IsStopped());

    second.Cancel();
    // The token is already cancelled when the second of these rounds begins, so that one ends at
    // once too.
    EXPECT_EQ(NotesAfter(0s), "cancelled cancelled");
    EXPECT_TRUE(Timer->IsStopped());
}

TEST_F(SimpleTimerTest, GivenScopeEndsTheFollowingOfPauses)
{
    CompositeDisposable following;
    RunRounds(1, 2, {}, &following).AddTo(Scope);
    // Clearing the given scope cuts the link to IsPaused but not the countdown, which finishes on
    // time despite the pause.
    following.Clear();
    IsPaused.Set(true);
    EXPECT_EQ(NotesAfter(2.1s), "done");
}

TEST_F(SimpleTimerTest, NothingReachesATimerThatWasDestroyedWhileAwaited)
{
    CancellationTokenSource source;
    RunRounds(1, 2, source.Token(), &Scope).AddTo(Scope);
    Timer.reset();
    IsPaused.Set(true);
    EXPECT_EQ(NotesAfter(3s), "");
    // Destroying the timer leaves the round pending, with neither "done" nor "cancelled"; its
    // token can still end it.
    source.Cancel();
    EXPECT_EQ(Notes, "cancelled");
}
}
}
