/*
 * Checks that animated nodes outside the camera's view may go without being posed as long as
 * nobody can tell. Props are built in view or some 20 units aside, time runs, and then a look,
 * such as a capture, a hit test or a question for the screen rectangle, has to find the pose of
 * that moment. Other cases need the pose without a look, because the animation itself brings the
 * node into view or changes something that other code may read. The last test covers the extent of
 * a curve, the bounds that its values must never leave.
 */
#include "AnimationTest.h"
#include "engine/animation/Keyframes.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
/// A camera shows a world unit as 100 pixels, so the screen spans 2.7 units either way across and 4.8 up and down.
class OutOfView : public AnimationTest
{
protected:
    // In screen pixels, on a screen of 540 by 960. Upwards is positive, so 200 more in y is two
    // units higher in the world.
    static constexpr Vector2 Middle{270, 480};

    OutOfView()
    {
        AddSolidSprite("square", "white");
        Eye = Build(R"(<Node><Camera orthographicSize="4.8"/></Node>)");
    }

    /// A prop whose body sways, turns, swells and fades over two seconds.
    static std::string SwayingProp(std::string_view position)
    {
        // The body carries nothing but a sprite and a collider, and its tracks change only pose
        // and colour. A further component or an animated sprite would have it posed out of view
        // too, and the tests that expect an untouched body would fail.
        return fmt::format(R"(<Node name="Prop" position="{}"><Animator start="Sway">
            <State name="Sway" loop="true" length="2">
              <Track node="Body" move="0: 0 0; 1: 1 0.5; 2: 0 0" turn="0: 0; 1: 30; 2: 0" scale="0: 1; 1: 2; 2: 1"
                     ease="InOutSine"/>
              <Track node="Body" field="SpriteRenderer.color" keys="0: #fff; 1: #fff0; 2: #fff"/>
            </State></Animator>
            <Node name="Body"><SpriteRenderer sprite="square"/><BoxCollider2D/></Node></Node>)",
                           position);
    }

    Ref<Node> Eye;
};

// Compares exactly, without a tolerance, so both bodies must have run through the same frames.
// Both need a SpriteRenderer.
void ExpectSamePose(const Node& body, const Node& expected)
{
    EXPECT_EQ(body.LocalPosition(), expected.LocalPosition());
    EXPECT_EQ(body.LocalScale(), expected.LocalScale());
    EXPECT_EQ(body.LocalRotation(), expected.LocalRotation());
    EXPECT_EQ(body.GetComponent<SpriteRenderer>()->CurrentColor(),
              expected.GetComponent<SpriteRenderer>()->CurrentColor());
}

TEST_F(OutOfView, APropOutOfViewKeepsItsClockAndShowsWhatOneInViewShowsWhenItIsLookedAt)
{
    const struct
    {
        const char* Look;
        bool ComesIntoView;
        std::function<void(Node& body)> Looking;
    } cases[] = {
        {"drawn", true, [this](Node&) { Capture(); }},
        {"hit", true, [this](Node&) { Rendering().TopNodeAt(Middle); }},
        {"asked where it is", false, [this](Node& body) { Rendering().ScreenRectOf(body); }},
    };
    for (const auto& [look, comesIntoView, looking] : cases)
    {
        const Ref<Node> seen = Build(SwayingProp("0 0"));
        const Ref<Node> far = Build("<Node position='20 0'>" + SwayingProp("0 0") + "</Node>");
        const Ref<Node> body = far->Find("Prop/Body");
        RunFor(0.7s);
        // Reading the local position is no look: the body still stands where it was built,
        // although 0.7 of its 2 seconds have passed.
        EXPECT_EQ(body->LocalPosition(), Vector3{}) << look;

        // The third look leaves the prop out of view, so the question alone has to bring the pose
        // up to date.
        if (comesIntoView)
            far->SetLocalPosition(Vector2{0, 0});
        looking(*body);
        ExpectSamePose(*body, *seen->Find("Body"));
        seen->DestroyImmediate();
        far->DestroyImmediate();
    }
}

TEST_F(OutOfView, ATapHitsAColliderWhereItMovedWhileOutOfView)
{
    Build(R"(<Node name="Prop" position="20 0"><Animator start="Rise">
        <State name="Rise" loop="true" length="8"><Track node="Body" move="0: 0 0; 4: 0 4; 8: 0 0"/></State></Animator>
        <Node name="Body"><BoxCollider2D size="1 1"/></Node></Node>)");
    RunFor(2s);
    Eye->SetLocalPosition(Vector2{20, 0});

    // No frame runs between moving the camera and this tap, so the hit test itself must move the
    // collider. After 2 of the 4 seconds up to y = 4 the body is at 2, which is 200 pixels above
    // the middle; its old place must no longer be hit.
    const Ref<Node> top = Rendering().TopNodeAt(Middle + Vector2{0, 200});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Name(), "Body");
    EXPECT_FALSE(Rendering().TopNodeAt(Middle));
}

TEST_F(OutOfView, WhatAnAnimationBringsIntoViewIsPosedThere)
{
    // Each far tip comes into view at one second, and each near one is always in view.
    const struct
    {
        const char* Way;
        const char* Track;
        const char* Far;
        const char* Near;
        const char* Tip;
    } cases[] = {
        {"moved", R"(<Track node="Arm/Tip" move="0: 0 0; 1: -4 0; 2: 0 0"/>)", "4 0", "2 0", "0 0"},
        {"swollen", R"(<Track node="Arm/Tip" scale="0: 1; 1: 4; 2: 1"/>)", "4 0", "0 0", "0 0"},
        {"turned", R"(<Track node="Arm" turn="0: 0; 1: 180; 2: 0"/>)", "0 7", "0 0", "0 2.5"},
    };
    // The view ends at 2.7 sideways and 4.8 upwards. The turned tip starts at 7 + 2.5 = 9.5 and at
    // one second hangs at 7 - 2.5 = 4.5, just inside, though its own track-less node never moves
    // in its parent. A test of the resting place alone would miss it.
    for (const auto& [way, track, farAt, nearAt, tipAt] : cases)
    {
        const auto prop = [&](std::string_view position) {
            return Build(
                fmt::format(R"(<Node position="{}"><Animator start="A"><State name="A" loop="true" length="2">{}
                </State></Animator><Node name="Arm"><Node name="Tip" position="{}"><SpriteRenderer sprite="square"/>
                </Node></Node></Node>)",
                            position, track, tipAt));
        };
        const Ref<Node> far = prop(farAt);
        const Ref<Node> near = prop(nearAt);
        RunFor(1s);
        // The turn is on the arm and the other tracks are on the tip, so both are compared.
        for (const char* part : {"Arm", "Arm/Tip"})
        {
            const Ref<Node> posed = far->Find(part);
            const Ref<Node> expected = near->Find(part);
            EXPECT_EQ(posed->LocalPosition(), expected->LocalPosition()) << way << " " << part;
            EXPECT_EQ(posed->LocalScale(), expected->LocalScale()) << way << " " << part;
            EXPECT_EQ(posed->LocalRotation(), expected->LocalRotation()) << way << " " << part;
        }
        far->DestroyImmediate();
        near->DestroyImmediate();
    }
}

TEST_F(OutOfView, WhatOthersMayReadOrSeeIsPosedAlsoOutOfView)
{
    const struct
    {
        const char* What;
        const char* Track;
        const char* More;
        std::function<bool(const Node& body)> IsPosed;
    } cases[] = {
        {"a switch", R"(active="0: true; 0.5: false")", "", [](const Node& body) { return !body.IsActive(); }},
        {"a sprite", R"(field="SpriteRenderer.sprite" keys="0: square; 0.5: coin")", "",
         [this](const Node& body) { return body.GetComponent<SpriteRenderer>()->CurrentSprite() == Coin; }},
        {"a node with more than sprites and colliders", R"(move="0: 0 0; 0.5: 1 0")", "<CanvasGroup/>",
         [](const Node& body) { return body.LocalPosition().x == 1; }},
    };
    for (const auto& [what, track, more, isPosed] : cases)
    {
        const Ref<Node> built =
            Build(fmt::format(R"(<Node position="20 0"><Animator start="A"><State name="A"><Track node="Body" {}/>
            </State></Animator><Node name="Body"><SpriteRenderer sprite="square"/><BoxCollider2D/>{}</Node></Node>)",
                              track, more));
        // Runs past the last key at 0.5 seconds. The state doesn't loop, so the end values stay,
        // and they are read without any look before.
        RunFor(0.7s);
        EXPECT_TRUE(isPosed(*built->Find("Body"))) << what;
        built->DestroyImmediate();
    }
}
}

TEST(KeyframesTest, EveryValueOfACurveLiesInItsExtent)
{
    const auto pair = [](std::string_view text) -> AnimatedValue {
        float x = 0, y = 0;
        // The text may be a slice without a terminating zero, which sscanf needs, hence the copy.
        // A number that can't be read stays 0.
        std::sscanf(std::string{text}.c_str(), "%f %f", &x, &y);
        return Vector2{x, y};
    };
    // The Back eases swing beyond the values they run between, so the box around the keys alone
    // would be too small for the second curve.
    const char* const curves[] = {"0: 0 0; 1: 3 -2; 2: -1 4", "0: 1 1; 0.5: 4 2 OutBack; 1.5: 0 -3 InBack",
                                  "2: 5 5 OutExpo; 3: -5 0 InOutSine"};
    for (const char* text : curves)
    {
        const Keyframes keys{text, Ease::OutQuad, pair};
        const Rect extent = keys.Extent().value();
        // Samples each millisecond from 0 to 3 seconds, which also covers the time before the
        // third curve's first key and after the last keys of the other two.
        for (int step = 0; step <= 3000; ++step)
        {
            const Vector2 value = std::get<Vector2>(keys.At(Seconds{step / 1000.0}));
            EXPECT_TRUE(value.x >= extent.Min.x && value.x <= extent.Max.x && value.y >= extent.Min.y &&
                        value.y <= extent.Max.y)
                << text << " at " << step << " ms";
        }
    }
}
}
