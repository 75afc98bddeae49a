/*
 * Checks which nodes a screen position hits, and the boxes that colliders and nodes report. The
 * tests build a small scene, then ask for the names under a pixel, for bounds in world units or
 * for a rectangle in pixels. No picture is compared here, so a node can be hit although it cannot
 * be seen.
 */
#include "RenderTest.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
using HitsTest = RenderTest;

TEST_F(HitsTest, HitsOnlyWhatTakesPointers)
{
    // Each text goes into the opening tag of "It", so it holds the remaining attributes, the
    // closing bracket and then the content. A node with both an image and a collider must be named
    // once.
    const std::pair<const char*, const char*> cases[] = {
        {R"(><Image color="transparent"/>)", "It"},
        {R"(><Image/><BoxCollider2D/>)", "It"},
        {R"(><Image/><CanvasGroup alpha="0" interactable="false"/>)", "It"},
        {R"(><Image/><Canvas/><GraphicRaycaster/>)", "It"},
        {R"(><Image/><Canvas/>)", ""},
        {R"(><Image/><GraphicRaycaster enabled="false"/>)", ""},
        {R"(><Image raycastTarget="false"/>)", ""},
        {R"(><Image enabled="false"/><BoxCollider2D enabled="false"/>)", ""},
        {R"(><SpriteRenderer sprite="square"/>)", ""},
        {R"(><CanvasGroup blocksRaycasts="false"/><Node><CanvasGroup/><Image/><BoxCollider2D/></Node>)", ""},
        {R"(scale="0"><Image/><BoxCollider2D/>)", ""},
        {R"(scale="1 0"><Image/><BoxCollider2D/>)", ""},
        {R"(scale="-1 1 0"><Image/>)", "It"},
    };
    for (const auto& [rest, hits] : cases)
    {
        const Ref<Node> root = Build(fmt::format(R"(<Node><GraphicRaycaster/><Node name="It" {}</Node></Node>)", rest));
        EXPECT_EQ(HitsAt(Middle), hits) << rest;
        // Otherwise the node of this case would still be hit in the next one.
        root->DestroyImmediate();
    }
}

TEST_F(HitsTest, AColliderTurnsWithItsNode)
{
    Build(R"(<Node name="Bar" rotation="45"><BoxCollider2D size="2 0.2" offset="1 0"/></Node>)");
    // The bar reaches from its node 2 units up and to the right. This point is 1.84 units along
    // it; the next lies inside the bar's upright bounding box but 0.78 beside its axis, and the
    // last is behind its start.
    EXPECT_EQ(HitsAt(Middle + Vector2{130, 130}), "Bar");
    EXPECT_EQ(HitsAt(Middle + Vector2{130, 20}), "");
    EXPECT_EQ(HitsAt(Middle - Vector2{20, 20}), "");
}

TEST_F(HitsTest, AColliderWithoutASizeTakesItsSprites)
{
    AddSprite("post", {40, 200}, [](Vector2Int) { return Color{}; }, {.Pivot = {0, 0}});
    const Ref<Node> post = Build(R"(<Node position="1 1" scale="2"><BoxCollider2D/>
                                    <SpriteRenderer sprite="post" flipX="true"/></Node>)");
    const Ref<BoxCollider2D> collider = post->GetComponent<BoxCollider2D>();
    // The sprite is 0.4 by 2 units with its pivot at the lower left. The flip mirrors it to the
    // left of the node, scale 2 makes it 0.8 by 4, and the position adds 1 1.
    EXPECT_THAT(collider->Bounds(), Spans(0.2f, 1, 1, 5));

    // A size of its own stays centred on the sprite, here at 0.6 3.
    collider->SetSize({1, 1});
    EXPECT_THAT(collider->Bounds(), Spans(-0.4f, 2, 1.6f, 4));
}

TEST_F(HitsTest, GivesANodesBoxOnTheScreenAlsoOutOfView)
{
    // Nodes of earlier cases stay in the scene, which does no harm since the box of one given node
    // is asked for. A node with nothing to measure gives an empty box at its position.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Node size="2 4"><BoxCollider2D/></Node>)", {{170, 280}, {370, 680}}},
        {R"(<Node><SpriteRenderer sprite="square"/><BoxCollider2D size="2 2"/></Node>)", {{170, 380}, {370, 580}}},
        {R"(<Node position="10 0"><SpriteRenderer sprite="square"/></Node>)", {{1220, 430}, {1320, 530}}},
        {R"(<Node position="1 1"/>)", {{370, 580}, {370, 580}}},
        {R"(<Node><Canvas/></Node>)", {{0, 0}, {540, 960}}},
    };
    for (const auto& [xml, box] : cases)
        EXPECT_THAT(Rendering().ScreenRectOf(*Build(xml)), IsBox(box.Min, box.Max)) << xml;
}

TEST_F(HitsTest, AnyGroupAboveCanForbidInteraction)
{
    const Ref<Node> root =
        Build(R"(<Node><CanvasGroup interactable="false"/><Node name="Inner"><CanvasGroup/></Node></Node>)");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*root->Find("Inner")));
    root->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*root->Find("Inner")));
}
}
}
