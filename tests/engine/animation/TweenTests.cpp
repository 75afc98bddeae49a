/*
 * Plays tweens on a node's x, scale, colours and plain values and checks the values, the order of
 * callbacks and what remains alive. A tween is built as a value, alone or nested through Sequence
 * and Together, and starts when it is added to Scope, played or awaited; from then on frames drive
 * it. Callbacks write words into Events, so a test can compare the whole course of a tween at
 * once. Expected numbers assume a linear ease where none is given, and 60 frames a second.
 */
#include "engine/animation/TweenRunner.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tweening : public EngineTest
{
protected:
    std::function<void()> Note(std::string event)
    {
        return [this, event] { Events.push_back(event); };
    }

    // A tween reports either its completion or its kill, so one of the two words in Events tells
    // how it ended.
    Tween Noted(Tween tween) { return std::move(tween).OnComplete(Note("complete")).OnKill(Note("kill")); }
    Tween Slide(float to, Seconds duration) { return TweenLocalX(*Box, to, duration); }
    float X() const { return Box->LocalPosition().x; }
    void RunLongFrame() { TheEngine->Frames().RunFrame(FrameLoop::MaxFrameTime); }

    Ref<Node> Box = Build("<Node/>");
    std::vector<std::string> Events;
};

// Takes the tween by value, so the coroutine's frame owns it while it waits. Destroying the task
// therefore ends the tween as well.
Task<> Await(Tween tween)
{
    co_await std::move(tween);
}

TEST(Eases, FollowTheirCurvesAndEndExactly)
{
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},  {Ease::OutQuad, 0.4375f},
        {Ease::InOutSine, 0.1464f}, {Ease::InExpo, 0.0055f},  {Ease::OutExpo, 0.8232f},
        {Ease::InBack, -0.0641f},   {Ease::OutBack, 0.8174f}, {Ease::Step, 0}};
    for (const auto& [ease, expected] : atAQuarter)
    {
        SCOPED_TRACE(NameOf(ease));
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4);
        // The plain formulas miss the ends: 2^(10t - 10) for InExpo gives about 0.001 at 0, and
        // OutExpo falls as far short of 1.
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST_F(Tweening, TakesItsStartValueAfterTheDelayAndEndsExactlyOnTime)
{
    Noted(Sequence(Interval(0.5s), Slide(0.1f, 1s))).AddTo(Scope);
    RunFor(0.25s);
    // Moves the box during the delay. The slide must start from here: half way from 1000.1 to 0.1
    // is 500.1. The y of 7 has to survive, as only x is animated.
    Box->SetLocalPosition(Vector2{1000.1f, 7});
    RunFor(0.75s);
    EXPECT_NEAR(X(), 500.1f, 1e-2);
    RunFrames(29);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_EQ(Live.Tweens, 1);

    RunFrames();
    // Exact equality: adding a rounded difference to 1000.1 could miss 0.1, so the last step has
    // to set the end value itself.
    EXPECT_EQ(Box->LocalPosition(), Vector3(0.1f, 7, 0));
    EXPECT_EQ(Live.Tweens, 0);
    Scope.Clear();
    EXPECT_THAT(Events, ElementsAre("complete"));
}

TEST_F(Tweening, AGivenStartIsShownAtOnceUnlessItHasToWait)
{
    Sequence(TweenScale(*Box, 1, 1s).From(Vector3{0}), TweenLocalX(*Box, 9, 1s).From(5)).AddTo(Scope);
    EXPECT_EQ(Box->LocalScale(), Vector3{0});
    // The second tween's start of 5 isn't shown while the first still runs. At 1.5 seconds it is
    // half way from 5 to 9, at 7.
    EXPECT_EQ(X(), 0);
    RunFor(1.5s);
    EXPECT_NEAR(X(), 7, 1e-4);
}

TEST_F(Tweening, TheOwnEaseBeatsTheSequencesWhichBeatsTheDefault)
{
    TheEngine->Tweens().SetDefaultEase(Ease::OutQuad);
    int values[3] = {};
    const auto count = [&values](int index) {
        return TweenValue(0, 100, 1s, [&values, index](int value) { values[index] = value; });
    };
    count(0).AddTo(Scope);
    Together(count(1), count(2).WithEase(Ease::Linear)).WithEase(Ease::InQuad).AddTo(Scope);
    RunFor(0.5s);
    // At half time OutQuad gives 0.75, InQuad 0.25 and Linear 0.5.
    EXPECT_THAT(values, ElementsAre(75, 25, 50));
}

TEST_F(Tweening, ColoursAndSizesStartFromWhatTheirComponentsHold)
{
    const Ref<Node> node = Build(R"(<Node>
        <Image color="#f000"/><SpriteRenderer color="#00f"/><CanvasGroup alpha="0.5"/><Camera/>
    </Node>)");
    const Ref<Image> image = node->GetComponent<Image>();
    const Ref<SpriteRenderer> renderer = node->GetComponent<SpriteRenderer>();
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    const Ref<Camera> camera = node->GetComponent<Camera>();
    Together(TweenColor(*image, {0, 1, 0, 1}, 1s), TweenAlpha(*renderer, 0, 1s), TweenAlpha(*group, 1, 1s),
             TweenOrthographicSize(*camera, 9, 1s))
        .AddTo(Scope);
    RunFor(0.5s);
    EXPECT_EQ(image->CurrentColor(), (Color{0.5f, 0.5f, 0, 0.5f}));
    EXPECT_EQ(renderer->CurrentColor(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(group->Alpha(), 0.75f);
    // The markup gives no size, so the camera's default of 5 is the start: half way to 9 is 7.
    EXPECT_EQ(camera->OrthographicSize(), 7);
}

TEST_F(Tweening, StandsStillWithGameTime)
{
    Slide(10, 1s).AddTo(Scope);
    TheEngine->Frames().SetTimeScale(0);
    RunFor(2s);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, AYoyoComesBackAlongItsCurve)
{
    Noted(Slide(16, 1s).WithEase(Ease::OutQuad).WithLoops(2, LoopKind::Yoyo)).OnStepComplete(Note("step")).AddTo(Scope);
    RunFor(1.75s);
    // On the way back the curve is read at 1 - 0.75 = 0.25, where OutQuad gives 0.4375, and 16 *
    // 0.4375 = 7. Easing the return afresh would give 1.
    EXPECT_NEAR(X(), 7, 1e-3);
    RunFor(0.25s);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Events, ElementsAre("step", "step", "complete"));
}

TEST_F(Tweening, AnEndlessSequenceStartsEachRoundAfreshWithoutDrifting)
{
    Sequence(Interval(0.81s), Slide(100, 1s).OnComplete(Note("release")), Interval(0.8s))
        .WithLoops(Endless)
        .OnStepComplete(Note("tap"))
        .AddTo(Scope);
    RunFor(2.7s);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Events, ElementsAre("release", "tap"));

    RunFor(24.7s);
    // A round lasts 2.61 seconds, or 156.6 frames. After 27.4 seconds ten rounds have passed and
    // the eleventh is 1.3 seconds old, 0.49 into its slide. Starting rounds on whole frames would
    // lose 0.4 frames each time and end near 42.
    EXPECT_NEAR(X(), 49, 1e-2);
    EXPECT_EQ(Events.size(), 20u);
}

TEST_F(Tweening, AYoyoSequenceRetracesNestedMembersThatShareAValue)
{
    Sequence(Slide(10, 1s), Sequence(Callback(Note("middle")), Slide(30, 0.5s).WithLoops(2)))
        .WithLoops(3, LoopKind::Yoyo)
        .AddTo(Scope);
    RunFor(0.25s);
    // Samples lie a quarter second off the joints. The third round runs forwards again and ends at
    // 30. Both slides drive x, so going back, the inner one must give way to the outer one at 10.
    // The callback runs only in the two forward rounds.
    for (const float expected : {7.5, 20.0, 20.0, 20.0, 20.0, 7.5, 2.5, 2.5, 7.5, 20.0, 20.0, 30.0})
    {
        RunFor(0.5s);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_THAT(Events, ElementsAre("middle", "middle"));
}

TEST_F(Tweening, ALongFrameRunsEveryCallbackInOrderWithTheValuesOfItsMoment)
{
    const auto noteX = [this] { Events.push_back(std::to_string(std::lround(X()))); };
    Noted(Sequence(Together(Slide(10, 0.1s).OnComplete(noteX), Sequence(Interval(0.05s), Callback(noteX))),
                   Callback(Note("end")))
              .WithLoops(2))
        .AddTo(Scope);
    RunLongFrame();
    // One frame has to cover both rounds of 0.1 seconds. Each callback still reads x as it was at
    // its own moment, not at the frame's end.
    EXPECT_THAT(Events, ElementsAre("5", "10", "end", "5", "10", "end", "complete"));
}

TEST_F(Tweening, TweensOfNoLengthEndInTheNextFrameOrRunOnceAFrame)
{
    Noted(Slide(3, 0s)).AddTo(Scope);
    Interval(0s).WithLoops(Endless).OnStepComplete(Note("round")).AddTo(Scope);
    EXPECT_THAT(Events, IsEmpty());
    // An endless round of no length would never leave its frame if rounds were run until the time
    // is used up, so it gets one a frame.
    RunFrames(2);
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(Events, ElementsAre("complete", "round", "round"));
}

TEST_F(Tweening, APunchSwingsBothWaysAroundTheScaleItFinds)
{
    Sequence(TweenScale(*Box, 2, 1s), PunchScale(*Box, Vector3{0.4f}, 1s, 1, 0.5f)).AddTo(Scope);
    RunFor(1.25s);
    // The punch starts from the 2 that the first tween reached, peaks at 2 + 0.4 and swings back
    // half as far, to 1.8.
    EXPECT_NEAR(Box->LocalScale().x, 2.4f, 1e-4);
    RunFor(0.5s);
    EXPECT_NEAR(Box->LocalScale().x, 1.8f, 1e-4);
    RunFor(0.25s);
    EXPECT_EQ(Box->LocalScale(), Vector3{2});
}

TEST_F(Tweening, EveryKindOfKillLeavesTheValueAndReportsOnce)
{
    Subscription playing;
    const std::function<void()> kills[] = {[&] { playing.Dispose(); }, [&] { KillTweensOf(*Box); },
                                           [&] { Box->SetActive(false); }};
    for (const auto& kill : kills)
    {
        // The kills reach the box through the member, so they act on the node of the current turn.
        Box = Build("<Node/>");
        playing = Noted(Sequence(Slide(10, 1s).Within(Box->WhileActive()), Callback(Note("late")))).Play();
        RunFor(0.5s);
        kill();
        EXPECT_FALSE(playing.IsRunning());
        RunFor(1s);
        // Disposing once more after the end must not report a second kill.
        playing.Dispose();
        EXPECT_NEAR(X(), 5, 1e-4);
        EXPECT_THAT(std::exchange(Events, {}), ElementsAre("kill"));
    }
}

TEST_F(Tweening, KillingByTargetSparesOtherTargetsAndWhatTheKillStarts)
{
    const Ref<Node> other = Build(R"(<Node size="1 1"/>)");
    TweenAnchoredPosition(*other->Rectangle(), {4, 5}, 1s).AddTo(Scope);
    // The slide started here has the same target as the tween being killed, and has to outlive the
    // kill that is still going on.
    TweenValue(0.0f, 1.0f, 1s, [](float) {})
        .WithTarget(*Box)
        .OnKill([this] { Slide(2, 1s).AddTo(Scope); })
        .AddTo(Scope);
    KillTweensOf(*Box);
    RunFor(1s);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(other->Rectangle()->AnchoredPosition(), Vector2(4, 5));
}

TEST_F(Tweening, ATargetThatDiesEndsTheSequenceUnlessItsTurnIsOver)
{
    const Ref<Node> early = Build("<Node/>");
    // The early node dies only after its own part is over, so the slide goes on. The box dies in
    // the middle of its part, which kills the sequence.
    Noted(Sequence(TweenScale(*early, 0, 0.5s), Callback([early] { early->Destroy(); }), Slide(10, 1s))).AddTo(Scope);
    RunFor(1s);
    EXPECT_NEAR(X(), 5, 1e-4);
    Box->DestroyImmediate();
    RunFor(1s);
    EXPECT_THAT(Events, ElementsAre("kill"));
}

TEST_F(Tweening, ACallbackMayKillReplaceOrDestroyWhatCallsIt)
{
    Subscription playing;
    // Assigning to the subscription ends the sequence whose callback is running right now, so the
    // later callback must not run. The second long frame plays the replacement to its end.
    const auto replace = [&] { playing = Slide(-1, 0.1s).Play(); };
    playing = Sequence(Slide(5, 0.1s), Callback(replace), Callback(Note("late"))).Play();

    const Ref<Node> doomed = Build("<Node/>");
    TweenScale(*doomed, 2, 0.01s)
        .WithLoops(Endless)
        .OnStepComplete([doomed] { doomed->DestroyImmediate(); })
        .AddTo(Scope);

    RunLongFrame();
    RunLongFrame();
    EXPECT_EQ(X(), -1);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_EQ(Live.Tweens, 0);
}

TEST_F(Tweening, AFailingCallbackIsLoggedAndAFailingSetterKillsToo)
{
    Noted(Sequence(Callback([] { throw std::runtime_error{"callback"}; }), Interval(0.1s))).AddTo(Scope);
    Noted(TweenValue(0, 9, 1s, [](int) { throw std::runtime_error{"setter"}; })).AddTo(Scope);
    RunFor(1s);
    EXPECT_THAT(Events, ElementsAre("kill", "complete"));
    // The setter fails first although its tween is added second: a given start is shown at once,
    // while a callback waits for a frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("setter"), HasSubstr("callback")));
}

TEST_F(Tweening, AKeptSubscriptionLetsGoOfTheCaptures)
{
    const auto captured = std::make_shared<int>();
    const Subscription playing = Callback([captured] {}).Play();
    RunFrames();
    // The subscription is still held here, so the captures have to go when the tween completes,
    // not when its handle does.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Tweening, AnAwaiterGoesOnInTheFrameOfTheLastEnd)
{
    const Task<> both = WhenAll(Slide(1, 0.5s), TweenScale(*Box, 2, 1s));
    RunFrames(59);
    EXPECT_FALSE(both.IsDone());
    RunFrames();
    EXPECT_TRUE(both.IsDone());
}

TEST_F(Tweening, CancellingOrEndingTheTaskKillsTheTween)
{
    CancellationTokenSource source;
    Task<bool> cancelled = SuppressCancellation(Noted(Slide(1, 1s)).PlayAsync(source.Token()));
    Await(Noted(Slide(1, 1s))).AddTo(Scope);
    RunFrames(5);
    source.Cancel();
    Scope.Clear();
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_TRUE(std::move(cancelled).Result());
    EXPECT_THAT(Events, ElementsAre("kill", "kill"));

    // With a token cancelled beforehand the tween must not even show its given start, so the scale
    // stays 1.
    EXPECT_THROW(TweenScale(*Box, 1, 1s).From(Vector3{0}).PlayAsync(source.Token()).Result(), OperationCanceled);
    EXPECT_EQ(Box->LocalScale(), Vector3{1});
}

TEST_F(Tweening, AnAwaiterOfAKilledTweenGoesOnButNotInsideTheKiller)
{
    Task<bool> waiting = SuppressCancellation(Slide(1, 1s).Within(Box->WhileActive()));
    Box->SetActive(false);
    EXPECT_FALSE(waiting.IsDone());
    RunFrames();
    ASSERT_TRUE(waiting.IsDone());
    // A killed tween ends the wait normally. Only a cancellation would give true here.
    EXPECT_FALSE(std::move(waiting).Result());
}
}
}
