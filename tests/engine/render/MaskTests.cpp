/*
 * Checks rectangular clips, canvas masks and sprite masks, both in the picture and for hits. Each
 * test builds a scene whose nodes are named after their colours and hands Expect a list of points,
 * so one word says what must be seen and what must be hit there. Several tests then change the
 * scene and probe it again.
 */
#include "RenderTest.h"
#include "engine/render/SpriteRenderer.h"

namespace Vasker::Engine
{
namespace
{
class MaskTest : public RenderTest
{
protected:
    /// Everything in these scenes that can be seen can be hit too, and is named after its colour.
    struct Probe
    {
        Vector2 FromMiddle;

        /// Empty for nothing.
        std::string Topmost;
    };

    void Expect(std::initializer_list<Probe> probes)
    {
        // One picture serves all probes, while the hits are asked of the scene itself, so the
        // scene must not change in between.
        const Picture picture = Capture();
        for (const auto& [offset, topmost] : probes)
        {
            SCOPED_TRACE(testing::Message{} << offset.x << " " << offset.y);
            const Ref<Node> hit = Rendering().TopNodeAt(Middle + offset);
            EXPECT_EQ(hit ? hit->Name() : "", topmost);
            EXPECT_THAT(picture.At(Middle + offset), IsColor(topmost.empty() ? "black" : topmost));
        }
    }
};

TEST_F(MaskTest, ClipsNestAndHoldSpritesWhereverTheySort)
{
    const Ref<Node> root = Build(R"(
        <Node><Canvas mode="Camera"/><GraphicRaycaster/>
          <Node name="Outer" size="400 200"><RectClip/>
            <Node name="red" size="2000 2000"><Image color="red"/></Node>
            <Node size="400 400" position="200 0"><RectClip/>
              <Node name="blue" scale="2000">
                <SpriteRenderer sprite="square" color="blue" sortingLayer="Tutorial"/><BoxCollider2D/>
              </Node>
            </Node>
          </Node>
          <Node name="green" size="40 40" position="0 400"><Image color="green"/></Node>
        </Node>)");
    // A canvas unit is half a pixel. The outer clip spans 170 to 370 by 430 to 530, the inner one
    // 270 to 470 by 380 to 580, and blue may fill just what they share, although it sorts on
    // another layer.
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(170, 430, 270, 530));
    EXPECT_THAT(Capture().BoundsOf("blue"), Spans(270, 430, 370, 530));
    Expect({{{-50, 0}, "red"}, {{50, 0}, "blue"}, {{150, 0}, ""}, {{50, 70}, ""}, {{0, 200}, "green"}});

    // A clip without area hides its whole content and must leave what stands beside it alone.
    root->Find("Outer")->SetLocalScale(0);
    Expect({{{0, 0}, ""}, {{0, 200}, "green"}});
}

TEST_F(MaskTest, MasksNestAndEndWithTheirNodes)
{
    Build(R"(
        <Node><GraphicRaycaster/>
          <Node name="green" size="400 400"><Image sprite="disc" color="green"/><Mask showGraphic="true"/>
            <Node size="1000 100"><Image raycastTarget="false"/><Mask/>
              <Node name="red" size="2000 2000"><Image color="red"/></Node>
            </Node>
            <Node name="blue" size="40 2000"><Image color="blue"/></Node>
          </Node>
          <Node name="cyan" size="40 40" position="0 400"><Image color="cyan"/></Node>
        </Node>)");
    // The disc has a radius of 100 pixels and the bar inside it a height of 50. Red needs both
    // masks. Blue comes after the bar and is cut by the disc alone, so it shows at 0 80, and cyan
    // is outside both.
    Expect(
        {{{80, 0}, "red"}, {{50, 50}, "green"}, {{0, 80}, "blue"}, {{120, 0}, ""}, {{0, 120}, ""}, {{0, 200}, "cyan"}});
}

TEST_F(MaskTest, AnInverseMaskCutsARoundHoleThatLetsTapsThrough)
{
    Build(R"(<Node name="red" scale="10"><SpriteRenderer sprite="square" color="red"/><BoxCollider2D/></Node>)");
    const Ref<Node> overlay = Build(R"(
        <Node><Canvas mode="Camera" sortingLayer="Tutorial"/><GraphicRaycaster/>
          <Node name="Circle" size="400 400"><Image sprite="disc"/><Mask inverse="true"/>
            <Node name="blue" size="8000 8000"><Image color="blue"/></Node>
          </Node>
        </Node>)");
    // The hole follows the disc and not its rectangle: 85 85 is within the rectangle but 120
    // pixels from the centre. Inside the hole the hit passes the circle's own image too and
    // reaches red.
    Expect({{{0, 0}, "red"}, {{95, 0}, "red"}, {{105, 0}, "blue"}, {{85, 85}, "blue"}});

    // Moves the hole by 100 pixels each way. Blue moves along but is large enough to cover the
    // screen still.
    overlay->Find("Circle")->SetPosition(Vector2{1, 1});
    Expect({{{0, 0}, "blue"}, {{85, 85}, "red"}});

    ReleaseAsset(AssetKind::Sprite, "disc");
    Expect({{{85, 85}, "blue"}});
}

TEST_F(MaskTest, SpritesShowInsideOrOutsideTheSpriteMasks)
{
    Build(R"(<Node position="-1 0"><SpriteMask sprite="disc"/></Node>)");
    Build(R"(<Node position="1 0" size="1 3"><SpriteMask sprite="square"/></Node>)");
    const Ref<SpriteRenderer> red = Build(R"(
        <Node name="red" scale="10"><SortingGroup/><BoxCollider2D/>
          <SpriteRenderer sprite="square" color="red" maskInteraction="VisibleInsideMask"/>
        </Node>)")
                                        ->GetComponent<SpriteRenderer>();
    // The point -55 45 lies in a corner of the disc's square, 64 pixels from its centre, so the
    // mask must go by the sprite's alpha. The other mask takes the node's size of 1 by 3 and so
    // reaches up to 150.
    Expect({{{-100, 0}, "red"}, {{100, 140}, "red"}, {{-55, 45}, ""}, {{0, 0}, ""}});

    red->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    Expect({{{-100, 0}, ""}, {{100, 140}, ""}, {{-55, 45}, "red"}, {{0, 0}, "red"}});
    red->SetMaskInteraction(SpriteMaskInteraction::None);
    Expect({{{-100, 0}, "red"}, {{0, 0}, "red"}});
}

TEST_F(MaskTest, ASpriteMaskInAGroupServesThatGroupAlone)
{
    Build(R"(
        <Node>
          <Node position="-1 0"><SpriteMask sprite="square"/></Node>
          <Node><SortingGroup/>
            <Node position="1 0"><SpriteMask sprite="square"/></Node>
            <Node name="red" scale="10"><BoxCollider2D/>
              <SpriteRenderer sprite="square" color="red" maskInteraction="VisibleInsideMask"/>
            </Node>
          </Node>
          <Node name="blue" scale="10"><BoxCollider2D/>
            <SpriteRenderer sprite="square" color="blue" maskInteraction="VisibleInsideMask"/>
          </Node>
        </Node>)");
    // Blue is drawn over red, so red at 100 0 proves that the mask inside the group does not show
    // blue.
    Expect({{{-100, 0}, "blue"}, {{100, 0}, "red"}, {{0, 0}, ""}});
}
}
}
