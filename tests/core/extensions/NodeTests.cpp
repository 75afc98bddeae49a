/*
 * Checks the helpers that search, destroy, fit, mask and fade parts of a node tree. The tests
 * share one small tree, built anew for each of them, in which B is inactive and so hides c. That
 * branch shows which helpers reach hidden nodes and which pass them by. The fades also need time
 * to be moved on before their alpha is read.
 */
#include "core/extensions/Collider2DExtensions.h"
#include "core/extensions/SpriteRenderersExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/render/BoxCollider2D.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;

class NodeExtensionsTest : public EngineTest
{
protected:
    // Joins the names in the order in which the nodes are found, so that one string checks both
    // the choice and the order.
    std::string Tagged(bool includeSelf, bool includeInactive) const
    {
        std::string names;
        for (const Ref<Node>& node : FindAllWithTag(*Root, "Stand", includeSelf, includeInactive))
            names += node->Name();
        return names;
    }

    Ref<SpriteRenderer> SpriteAt(std::string_view path) const
    {
        return Root->Find(path)->GetComponent<SpriteRenderer>();
    }
    float AlphaAt(std::string_view path) const { return SpriteAt(path)->CurrentColor().A; }

    const Ref<Node> Root = Build(R"(
        <Node name="R" tag="Stand" position="10 20" scale="2"><SpriteRenderer/>
          <Node name="A" tag="Stand"><SpriteRenderer/><Node name="a" tag="Stand"/><Node name="b" tag="Stand"/></Node>
          <Node name="B" active="false"><Node name="c" tag="Stand"><SpriteRenderer/></Node></Node>
          <Node name="C" tag="Other"><Node name="d" tag="Stand"/></Node>
        </Node>)");
};

TEST_F(NodeExtensionsTest, TaggedNodesComeLastChildFirst)
{
    // A node comes before its children, and the last child's branch before the others: R, then d
    // under C, c under B, and A with b and a. C has another tag and B none, but the search still
    // goes through them.
    EXPECT_EQ(Tagged(true, true), "RdcAba");
    EXPECT_EQ(Tagged(false, false), "dAba");
}

TEST_F(NodeExtensionsTest, AllChildrenGoAtOnceAlsoWhenOneTakesAnotherWithIt)
{
    // Destroying A takes its sibling C along, so a loop that relied on the list of children
    // staying the same would meet a node that is already gone.
    Subscription::OnDispose([other = Root->Find("C")] {
        other->DestroyImmediate();
    }).AddTo(Root->Find("A")->Lifetime());
    DestroyAllChildrenImmediate(*Root);
    EXPECT_TRUE(Root->Children().empty());
}

TEST_F(NodeExtensionsTest, ColliderTakesTheCentreInItsOwnSpaceAndTheSizeAsItIs)
{
    const Ref<BoxCollider2D> collider = Root->AddComponent<BoxCollider2D>();
    SetBounds(collider, {{14, 26, 0}, {1, 2, 0}});
    // Root is at (10, 20) with scale 2, so the centre becomes ((14 - 10) / 2, (26 - 20) / 2). The
    // size is twice the extents (1, 2) and is not divided by the scale.
    EXPECT_EQ(collider->Offset(), Vector2(2, 3));
    EXPECT_EQ(collider->Size(), Vector2(2, 4));

    LogCapture warnings{LogLevel::Warning};
    SetBounds(nullptr, {});
    EXPECT_THAT(warnings.Take(), ElementsAre("BoxCollider2D is null."));
}

TEST_F(NodeExtensionsTest, MaskInteractionReachesHiddenSprites)
{
    SetAllSpriteRenderersChildrenMaskInteraction(*Root, SpriteMaskInteraction::VisibleInsideMask);
    for (const char* path : {".", "A", "B/c"})
        EXPECT_EQ(SpriteAt(path)->MaskInteraction(), SpriteMaskInteraction::VisibleInsideMask) << path;
}

TEST_F(NodeExtensionsTest, FadeSparesHiddenSpritesAndOutlastsOneThatGoes)
{
    const Task<> fade = FadeSpriteRenderers(Root, 0.25f, 1s);
    RunFor(0.5s);
    // A goes in mid-fade; the fade must carry on with the root's sprite and still take its full
    // second.
    Root->Find("A")->Destroy();
    RunFor(0.4s);
    EXPECT_FALSE(fade.IsDone());

    RunFor(0.1s);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(AlphaAt("."), 0.25f);
    EXPECT_EQ(AlphaAt("B/c"), 1);
}

TEST_F(NodeExtensionsTest, CancelledFadeStopsWhereItStandsWithoutAnError)
{
    CancellationTokenSource source;
    Task<> fade = FadeSpriteRenderers(Root, 0, 1s, source.Token());
    RunFor(0.5s);
    source.Cancel();
    ASSERT_TRUE(fade.IsDone());
    EXPECT_NO_THROW(std::move(fade).Result());

    RunFor(1s);
    // From 1 to 0 in one second, half the time leaves 0.5. The extra second shows that nothing
    // goes on fading after the cancellation.
    EXPECT_NEAR(AlphaAt("."), 0.5f, 0.001f);
    EXPECT_NEAR(AlphaAt("A"), 0.5f, 0.001f);
}
}
}
