/*
 * Plays the states of an Animator on a small prop and checks the pose after exact times. BuildProp
 * reads the markup and fills Prop, Body and Moves, so it comes before a call of X or StateName.
 * Keyed places, scales and turns build on the resting pose of Body, which is x 100, scale 2 and
 * rotation 10. Time moves only through RunFor and RunFrames, which makes the expected numbers
 * exact.
 */
#include "AnimationTest.h"
#include "engine/animation/Animator.h"
#include "engine/async/Timers.h"
#include "engine/async/Waits.h"
#include "engine/scene/Markup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Vasker::Engine
{
namespace
{
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Animating : public AnimationTest
{
protected:
    static std::string PropWith(const std::string& attributes, const std::string& elements)
    {
        return "<Node name='Prop'><Animator " + attributes + ">\n" + elements + R"(</Animator>
            <Node name="Body" position="100 0" scale="2" rotation="10"/>
            <Node name="Face" size="10 10"><Image sprite="coin"/><CanvasGroup/></Node>
        </Node>)";
    }

    void BuildProp(const std::string& attributes, const std::string& elements)
    {
        Prop = Build(PropWith(attributes, elements));
        Body = Prop->Find("Body");
        Moves = Prop->GetComponent<Animator>();
    }

    float X() const { return Body->LocalPosition().x; }
    std::string_view StateName(int layer = 0) const { return Moves->CurrentState(layer).Name; }

    // Moves Body evenly by 60 in a second, so x is 100 + 60 * time: 130 after half a second and
    // 160 at the end.
    const std::string Tap = R"(<State name="Tap"><Track node="Body" move="0: 0 0; 1: 60 0"/></State>)";
    Ref<Node> Prop;
    Ref<Node> Body;
    Ref<Animator> Moves;
};

TEST_F(Animating, PlacesCountFromRestAndEachKeyHasItsEase)
{
    BuildProp("start='Idle'", R"(<State name="Idle" loop="true" length="4">
        <Track node="Body" ease="InQuad" move="0: 0 0; 1: 40 8; 2: 0 0 OutQuad" scale="0: 1; 1: 3 1 Linear" turn="1: 5"/>
    </State>)");
    RunFor(0.5s);
    // InQuad at half time gives 0.25 * 40 = 10, added to the resting 100. The scale factor is 2 on
    // x, times the resting 2; the turn has a single key, which holds before its time too.
    EXPECT_NEAR(X(), 110, 1e-3);
    EXPECT_NEAR(Body->LocalScale().x, 4, 1e-3);
    EXPECT_EQ(Body->LocalScale().y, 2);
    EXPECT_EQ(Body->LocalRotation(), 15);
    RunFor(1s);
    // Halfway to the last key its own OutQuad has covered three quarters of the way from 40 back
    // to 0, which leaves 10.
    EXPECT_NEAR(X(), 110, 1e-3);

    RunFor(3s);
    EXPECT_NEAR(X(), 110, 1e-3);
    // 4.5 s in a state of 4 s give 1.125: the time of a looping state keeps counting past 1.
    EXPECT_NEAR(Moves->CurrentState().NormalizedTime, 1.125f, 1e-4);
    EXPECT_TRUE(Moves->CurrentState().Loops);

    Body->SetLocalPosition(Vector2{500, 0});
    RunFor(0.5s);
    // The place set from outside becomes the new resting place, and the key at 1 s adds its 40 to
    // it.
    EXPECT_NEAR(X(), 540, 1e-2);
}

TEST_F(Animating, FieldsAndSwitchesFollowTheirKeysAndGoBackToRest)
{
    BuildProp("", R"(<State name="Idle"/><State name="Smile" next="Idle">
        <Track node="Face" field="Image.sprite" keys="0: coin; 0.5: star" move="3 4"/>
        <Track node="Face" field="Image.color" keys="0: #fff; 1: #0ff"/>
        <Track node="Face" field="CanvasGroup.alpha" keys="0: 0.5; 0.5: 2"/>
        <Track node="Body" active="0: true; 0.5: false"/>
    </State>)");
    const Ref<Image> face = Prop->GetComponentInChildren<Image>();
    const Ref<CanvasGroup> group = Prop->GetComponentInChildren<CanvasGroup>();
    // Set before the state plays, so this is the value the group must return to, rather than one
    // of the keys.
    group->SetAlpha(0.25f);
    Moves->Play("Smile");
    RunFor(0.4s);
    // Sprites and switches do not blend: they hold their key until the time of the next one, 0.5
    // s.
    EXPECT_EQ(face->CurrentSprite(), Coin);
    EXPECT_TRUE(Body->IsActive());
    RunFor(0.35s);
    EXPECT_EQ(face->CurrentSprite(), Star);
    // At 0.75 s red has fallen by three quarters, and a quarter of 255 is about 64. The move
    // without a time holds for the whole state.
    EXPECT_NEAR(face->CurrentMesh().Quads()[0][0].Tint.R, 64, 1);
    EXPECT_EQ(face->Rectangle().AnchoredPosition(), Vector2(3, 4));
    EXPECT_FALSE(Body->IsActive());

    RunFor(1s);
    EXPECT_EQ(face->CurrentSprite(), Coin);
    EXPECT_EQ(face->CurrentColor(), Color{});
    EXPECT_EQ(group->Alpha(), 0.25f);
    EXPECT_TRUE(Body->IsActive());
}

TEST_F(Animating, AKeyThatHoldsStillWinsOverOtherChangesAndMovesOnAtItsTimeInEveryRound)
{
    BuildProp("start='Idle'", R"(<State name="Idle" loop="true" length="2">
        <Track node="Body" move="0: 0 0; 0.5: 0 0; 1: 20 0"/>
        <Track node="Face" field="Image.color" keys="0: #fff; 0.5: #fff; 1: #000"/>
    </State>)");
    const Ref<Image> face = Prop->GetComponentInChildren<Image>();
    const auto redden = [&face] { face->SetColor(Color{1, 0, 0, 1}); };

    // Until counts from the start of the state, so the rows must be in ascending order; Change
    // runs before time moves on to it. A place set from outside shifts the resting place, as 200 +
    // 10 = 210 at 0.75 s shows, whereas a colour key replaces the red outright. Both hold even
    // while neighbouring keys are equal.
    const struct
    {
        Seconds Until;
        std::function<void()> Change;
        float X;
        Color Tint;
    } steps[] = {
        {0.2s, nullptr, 100, Color{1, 1, 1, 1}},
        {0.3s, [this, redden] { Body->SetLocalPosition(Vector2{200, 0}), redden(); }, 200, Color{1, 1, 1, 1}},
        {0.75s, nullptr, 210, Color{0.5f, 0.5f, 0.5f, 1}},
        {1.5s, nullptr, 220, Color{0, 0, 0, 1}},
        {1.6s, [this, redden] { Body->SetLocalPosition(Vector2{300, 0}), redden(); }, 320, Color{0, 0, 0, 1}},
        {2.2s, nullptr, 300, Color{1, 1, 1, 1}},
        {2.75s, nullptr, 310, Color{0.5f, 0.5f, 0.5f, 1}},
    };
    Seconds time{};
    for (const auto& [until, change, x, tint] : steps)
    {
        SCOPED_TRACE(until.count());
        if (change)
            change();
        RunFor(until - time);
        time = until;
        EXPECT_NEAR(X(), x, 0.5f);
        EXPECT_NEAR(face->CurrentColor().R, tint.R, 0.02f);
        EXPECT_NEAR(face->CurrentColor().G, tint.G, 0.02f);
    }
}

TEST_F(Animating, AWaitingTaskSeesTheEndBeforeTheNextStateFollows)
{
    BuildProp("", R"(<State name="Tap" length="0.5" next="Idle"/><State name="Idle"/>)");
    Moves->Play("Tap");
    const Task<bool> ended = SuppressCancellation(
        WaitUntil([this] { return StateName() == "Tap" && Moves->CurrentState().NormalizedTime >= 1; }));
    // Tap lasts exactly 30 frames. In frame 31 the waiting task must still find Tap with its time
    // at 1, and only afterwards may Idle follow; otherwise the task would miss the end and wait
    // on.
    RunFrames(30);
    EXPECT_FALSE(ended.IsDone());
    RunFrames();
    EXPECT_TRUE(ended.IsDone());
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(Animating, JumpingToTheEndAndDisablingNextFrameKeepsTheEndPoseInWhicheverPhase)
{
    for (const FramePhase phase : {FramePhase::PointerEvents, FramePhase::Waits, FramePhase::BetweenFrames})
    {
        BuildProp("", Tap + R"(<State name="Idle"/><Transition from="Tap" to="Idle"/>)");
        Subscription jump = TheEngine->Frames().On(phase, [&] {
            // Disposes its own subscription first so that the jump happens in one frame only.
            jump.Dispose();
            Moves->Play("Tap", 0, 1);
            AfterFrames(1, [this] { Moves->SetEnabled(false); }).AddTo(Scope);
        });
        RunFrames(5);
        Prop->SetActive(false);
        Prop->SetActive(true);
        RunFrames();
        // The end pose is 100 + 60. Idle has no tracks, so if the transition had been taken, Body
        // would be back at 100.
        EXPECT_EQ(X(), 160) << NameOf(phase);
    }
}

TEST_F(Animating, DisablingFreezesAndSwitchingOffRewinds)
{
    BuildProp("start='Tap' phase='0.25'", Tap);
    RunFor(0.25s);
    Moves->SetEnabled(false);
    RunFor(1s);
    Moves->SetEnabled(true);
    // The phase starts Tap at a quarter; 0.25 s more make a half, so x is 130. The second spent
    // disabled does not count.
    EXPECT_NEAR(X(), 130, 1e-3);

    RunFor(1s);
    EXPECT_EQ(Moves->CurrentState().NormalizedTime, 1);
    Prop->SetActive(false);
    Prop->SetActive(true);
    RunFor(0.5s);
    // Switching the node off and on starts again from the phase: 0.25 + 0.5 = 0.75 of the way,
    // which is 45.
    EXPECT_NEAR(X(), 145, 1e-3);
}

TEST_F(Animating, ATriggerWaitsForItsConditionsAndIsUsedOnce)
{
    BuildProp("start='Hidden' triggers='Appear; Open' integers='Reward(Int)'", R"(
        <State name="Hidden"/><State name="Appear" length="0.5"/><State name="One"/><State name="Three" length="2"/>
        <Transition to="Appear" trigger="Appear"/>
        <Transition from="Appear" to="One" trigger="Open" integer='Reward(Int)' equals="1" atEnd="true"/>
        <Transition from="Appear" to="Three" trigger="Open" integer='Reward(Int)' equals="3" atEnd="true"/>)");
    Moves->SetInteger("Reward(Int)", 3);
    // No transition from Hidden uses Open, so the trigger stays set until Appear has ended.
    Moves->SetTrigger("Open");
    Moves->SetTrigger("Appear");
    // No frame has run since SetTrigger, so the transition is taken within the call.
    EXPECT_EQ(Moves->CurrentState().Length, 0.5s);
    RunFor(0.4s);
    Moves->SetTrigger("Appear");
    RunFor(0.4s);
    // Triggering Appear again restarted it, so only 0.4 s of its 0.5 s have passed although 0.8 s
    // have gone by.
    EXPECT_EQ(StateName(), "Appear");
    RunFor(0.2s);
    EXPECT_EQ(StateName(), "Three");

    Moves->SetTrigger("Appear");
    RunFor(1s);
    // Open was used up on the way to Three, so Appear now ends without going on, even with the
    // integer still at 3.
    EXPECT_EQ(StateName(), "Appear");
}

TEST_F(Animating, AStandingConditionDoesNotKeepRestartingItsState)
{
    BuildProp("integers='Mood'", Tap + R"(<Transition to="Tap" integer="Mood" equals="2"/>)");
    RunFrames(3);
    EXPECT_EQ(StateName(), "");
    Moves->SetInteger("Mood", 2);
    RunFor(0.5s);
    // The transition has no starting state and its condition holds in each frame. If it kept
    // restarting Tap, x would stay near 100.
    EXPECT_NEAR(X(), 130, 1e-3);
}

TEST_F(Animating, AStatePlayedFromOutsideOrRewoundToTakesTheTransitionsThatStandFromIt)
{
    BuildProp("start='Idle'", Tap + R"(<State name="Idle"/><State name="Wait"/><Transition from="Wait" to="Tap"/>)");
    RunFrames(3);
    Moves->Play("Wait");
    RunFrames();
    EXPECT_EQ(StateName(), "Tap");

    BuildProp("start='Tap' integers='Mood'",
              Tap + R"(<State name="Idle"/><Transition from="Tap" to="Idle" integer="Mood" equals="2"/>)");
    Moves->SetInteger("Mood", 2);
    RunFor(0.5s);
    Prop->SetActive(false);
    Prop->SetActive(true);
    RunFrames();
    // Mood is not set again after the rewind to Tap; the 2 that still stands is enough to lead on
    // to Idle.
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(Animating, ACrossFadeStartsFromThePoseItFindsAlsoWhenItInterruptsAnother)
{
    BuildProp("start='Left' triggers='Right; Rest'", R"(
        <State name="Left"><Track node="Body" move="-40 0" turn="20"/></State>
        <State name="Right"><Track node="Body" move="80 0"/></State>
        <State name="Rest"/>
        <Transition to="Right" trigger="Right" fade="1"/><Transition to="Rest" trigger="Rest" fade="1"/>)");
    Moves->SetTrigger("Right");
    RunFor(0.5s);
    EXPECT_TRUE(Moves->IsInTransition());
    // Left holds x 60 and Right x 180, so half of the fade gives 120. The rotation is then on its
    // way from 30 to 10, at 20.
    EXPECT_NEAR(X(), 120, 1e-3);

    Moves->SetTrigger("Rest");
    RunFor(0.5s);
    // The new fade starts from the 120 and 20 it finds, not from the pose of either state. Halfway
    // to the resting 100 and 10 this gives 110 and 15.
    EXPECT_NEAR(X(), 110, 1e-3);
    EXPECT_NEAR(Body->LocalRotation(), 15, 1e-3);
    RunFor(0.6s);
    EXPECT_FALSE(Moves->IsInTransition());
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Body->LocalRotation(), 10);
}

TEST_F(Animating, LayersRunSideBySideAndTheHigherWins)
{
    BuildProp("triggers='Go'", Tap + R"(
        <State name="Shake" layer="1" length="0.25" next="Calm"><Track node="Body" move="-7 0"/></State>
        <State name="Calm" layer="1"/>
        <Transition to="Tap" trigger="Go"/><Transition to="Shake" trigger="Go"/>)");
    Moves->SetTrigger("Go");
    RunFor(0.2s);
    // One trigger starts both layers. Tap alone would give 112 here, but Shake on layer 1 replaces
    // that with 100 - 7.
    EXPECT_EQ(X(), 93);
    RunFor(0.3s);
    EXPECT_EQ(StateName(1), "Calm");
    // Calm has no tracks, so Body is left to Tap again, which kept running below and is halfway.
    EXPECT_NEAR(X(), 130, 1e-3);
}

TEST_F(Animating, AnswersForItsNamesAndLogsThoseItLacks)
{
    BuildProp("triggers='Go' integers='Mood'", Tap);
    EXPECT_TRUE(Moves->HasParameter("Go") && Moves->HasParameter("Mood") && !Moves->HasParameter("Tap"));
    EXPECT_EQ(Moves->LengthOf("Tap"), 1s);
    EXPECT_FALSE(Moves->LengthOf("Go"));
    // Asking for a layer that does not exist gives an empty state and logs nothing, unlike the
    // three calls below.
    EXPECT_EQ(Moves->CurrentState(5).Length, 0s);

    Moves->Play("Tap", 1);
    // Mood is declared, but as an integer, so it does not count as a trigger.
    Moves->SetTrigger("Mood");
    Body->AddComponent<Animator>()->SetInteger("Go", 1);
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Tap\""), HasSubstr("\"Mood\""), HasSubstr("\"Go\"")));
}

TEST_F(Animating, AClonePlaysOnItsOwnNodesAndOutlivesTheirLoss)
{
    BuildProp("", Tap);
    const Ref<Node> clone = ActiveScene().Instantiate(*Prop);
    clone->GetComponent<Animator>()->Play("Tap");
    RunFor(0.5s);
    // The tracks of the clone are bound to the nodes of the clone, so the original Body stays at
    // rest.
    EXPECT_EQ(X(), 100);
    EXPECT_NEAR(clone->Find("Body")->LocalPosition().x, 130, 1e-3);

    clone->Find("Body")->DestroyImmediate();
    // The copied clone has no Body for its track. Playing the whole state must get by without it.
    ActiveScene().Instantiate(*clone)->GetComponent<Animator>()->Play("Tap");
    RunFor(1s);
}

TEST_F(Animating, WhatAKeySwitchesOffMayDestroyTheAnimator)
{
    BuildProp("start='Go'", R"(<State name="Go">
        <Track node="Body" active="0: true; 0.1: false"/><Track node="Face" turn="0: 0; 1: 90"/>
    </State>)");
    // The key at 0.1 s switches Body off, which ends this scope and destroys the whole prop in the
    // middle of the animator's own step, with the track of Face still listed after it.
    Subscription::OnDispose([this] { Prop->DestroyImmediate(); }).AddTo(Body->WhileActive());
    RunFor(0.5s);
    EXPECT_FALSE(Prop);
}

TEST_F(Animating, AnimatorsStepInTheOrderInWhichTheyStartedAndThoseThatAStepStartsOrStopsWaitForTheNextFrame)
{
    // Third switches Second on and First switches it off in their third frame, at 0.05 s.
    const auto mover = [](const std::string& name, const std::string& active) {
        return "<Node name='" + name + "' active='" + active + R"('><Node name="Body"/><Animator start="Go">
            <State name="Go"><Track node="Body" move="0: 0 0; 1: 60 0"/></State></Animator></Node>)";
    };
    const auto switcher = [](const std::string& name, const std::string& keys) {
        return "<Node name='" + name + "'><Animator start='Go'><State name='Go'><Track node='../Second' active='" +
               keys + "'/></State></Animator></Node>";
    };
    // A frame moves Body by 1. First switches Second off before its third step, so it stays at 2.
    // Third switches it on during the third frame, so its first step comes in the fourth.
    const struct
    {
        std::string Row;
        float XAfterThree;
        float XAfterFour;
    } cases[] = {
        {switcher("First", "0: true; 0.04: false") + mover("Second", "true"), 2, 2},
        {mover("Second", "false") + switcher("Third", "0: false; 0.04: true"), 0, 1},
    };
    for (const auto& [row, xAfterThree, xAfterFour] : cases)
    {
        const Ref<Node> built = Build("<Node>" + row + "</Node>");
        const Ref<Node> body = built->Find("Second/Body");
        RunFrames(3);
        EXPECT_NEAR(body->LocalPosition().x, xAfterThree, 1e-3) << row;
        RunFrames();
        EXPECT_NEAR(body->LocalPosition().x, xAfterFour, 1e-3) << row;
        built->DestroyImmediate();
    }
}

TEST_F(Animating, AFaultFailsReadingWithItsLine)
{
    const auto track = [](const std::string& attributes) {
        return "<State name='A'><Track " + attributes + "/></State>";
    };
    const std::tuple<std::string, int, std::string> faults[] = {
        {track("node='Tail' turn='1'"), 2, "no node \"Tail\""},
        {track("node='Face' field='Image.shade' keys='1'"), 2, "no field \"Image.shade\""},
        {track("node='Body' field='Image.color' keys='#fff'"), 2, "no field \"Image.color\""},
        {track("node='Face' field='Image.material' keys='default'"), 2, "can't be animated"},
        {track("node='Face' field='Image.sprite' keys='moon'"), 2, "moon"},
        {track("node='Face' field='Image.color'"), 2, "at least one key"},
        {track("move='1: 0 0; 1: 2 2'"), 2, "out of order"},
        {track("turn='0: 5 Wobbly'"), 2, "Wobbly"},
        {"<State name='A' next='B'/>", 1, "no state \"B\""},
        {"<State name='A'/><State name='A'/>", 1, "name of its own"},
        {"<State name='A' layer='-1'/>", 1, "out of range"},
        {"<State name='A' length='1'><Track turn='2: 5'/></State>", 1, "before its last key"},
        {"<State name='A'><Track turn='1'/><Track turn='2'/></State>", 1, "twice"},
        {"<State name='A'/><Transition to='A' trigger='Go'/>", 1, "\"Go\" is not declared"},
        {"<State name='A' next='B'/><State name='B' layer='1'/>", 1, "leaves its layer"}};
    for (const auto& [elements, line, problem] : faults)
    {
        // Reading alone must throw, before a prop is built, and the message must begin with the
        // file and the line.
        EXPECT_THAT([&] { Read(PropWith("", elements)); },
                    ThrowsMessage<MarkupError>(
                        AllOf(StartsWith("test.xml:" + std::to_string(line) + ":"), HasSubstr(problem))));
    }
}
}
}
