/*
 * Checks the camera's conversions and how each canvas mode sizes and places its root. A canvas on
 * the screen or before a camera is fitted to what it covers, while one in the world keeps its own
 * transform. Rectangles are read right after a change, mostly with no frame in between, so they
 * have to be up to date whenever they are asked for.
 */
#include "RenderTest.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Vasker::Engine
{
namespace
{
using CanvasTest = RenderTest;

TEST_F(CanvasTest, CameraConvertsBetweenWorldViewportAndScreen)
{
    Eye->Transform().SetPosition(Vector2{10, 20});
    Eye->SetOrthographicSize(9.6f);

    EXPECT_FLOAT_EQ(Eye->Aspect(), 0.5625f);
    EXPECT_THAT(Eye->View(), Spans(4.6f, 10.4f, 15.4f, 29.6f));
    // A rectangle serves to compare two points at once. The view is 10.8 by 19.2 units on 540 by
    // 960 pixels, which is 50 pixels a unit, so world x 11 gives (11 - 4.6) * 50 = 320.
    EXPECT_THAT((Rect{Eye->WorldToScreen({11, 18}), Eye->ScreenToWorld({320, 380})}), Spans(320, 380, 11, 18));
    EXPECT_THAT((Rect{Eye->WorldToViewport({10, 24.8f}), {}}), Spans(0.5f, 0.75f, 0, 0));
}

TEST_F(CanvasTest, FindsTheMainCameraOfASceneThatStillSleeps)
{
    std::string found;
    TheEngine->Scenes().SetComposer([&](Scene& scene) { found = Camera::MainOf(scene)->HostObject().Name(); });
    // The two cameras that come first must be passed over, one for its inactive node and the other
    // for being disabled.
    OpenScene(R"(<Scene><Node name="Hidden" active="false"><Camera/></Node>
                        <Node name="Off"><Camera enabled="false"/></Node>
                        <Node name="Main"><Camera clearColor="red"/></Node></Scene>)");

    EXPECT_EQ(found, "Main");
    EXPECT_THAT(Capture().At(Middle), IsColor("red"));
}

TEST_F(CanvasTest, FillsEveryScreenAndIsNeverSmallerThanItsDesign)
{
    const Ref<Node> overlay = Build("<Node><Canvas/></Node>");
    const Ref<Node> inWorld = Build(R"(<Node><Canvas mode="Camera"/></Node>)");
    // The smaller of the two ratios to 1080 by 1920 sets the scale. For 360 by 800 that is the
    // width's third, which gives 800 * 3 = 2400 in height. For 720 by 960 it is the height's half,
    // which gives 720 * 2 = 1440 in width.
    const std::pair<Vector2, Vector2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{360, 800}, {1080, 2400}}, {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, size] : cases)
    {
        Device.Display().Resize(screen);
        RunFrames();
        EXPECT_THAT(overlay->Rectangle()->WorldRect(), IsBox(Vector2{}, screen));
        EXPECT_THAT(inWorld->Rectangle()->WorldRect(), IsBox(Eye->View().Min, Eye->View().Max));
        for (const Ref<Node>& root : {overlay, inWorld})
        {
            EXPECT_THAT(root->Rectangle()->LocalRect(), IsBox(-size / 2.0f, size / 2.0f));
            EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), screen.x / size.x);
        }
    }
}

TEST_F(CanvasTest, IsNeverStaleAfterItsCameraOrItsParentMoves)
{
    const Ref<Node> rig = Build("<Node/>");
    Eye->Transform().SetParent(rig.Get());
    const Ref<Node> holder = Build(R"(<Node><Node name="Ui"><Canvas mode="Camera"/></Node></Node>)");
    const Ref<Node> root = holder->Find("Ui");

    rig->SetPosition(Vector2{10, 0});
    EXPECT_THAT(root->Rectangle()->WorldRect(), Spans(7.3f, -4.8f, 12.7f, 4.8f));
    Eye->SetOrthographicSize(9.6f);
    EXPECT_THAT(root->Rectangle()->WorldRect(), Spans(4.6f, -9.6f, 15.4f, 9.6f));
    // The view is 19.2 units high and the canvas 1920, so one canvas unit is 0.01 of a world unit.
    EXPECT_FLOAT_EQ(root->LocalScale().z, 0.01f);

    // The parent's scale and position must be cancelled out, as the canvas has to go on filling
    // the view.
    holder->SetLocalScale(3);
    holder->SetPosition(Vector2{1, 1});
    EXPECT_THAT(root->Rectangle()->WorldRect(), Spans(4.6f, -9.6f, 15.4f, 9.6f));

    holder->SetActive(false);
    // The camera moves while the canvas is inactive, so waking has to catch up with a move that it
    // slept through.
    rig->SetPosition(Vector2{0, 0});
    holder->SetActive(true);
    EXPECT_THAT(root->Rectangle()->WorldRect(), Spans(-5.4f, -9.6f, 5.4f, 9.6f));
}

TEST_F(CanvasTest, OutlivesItsCameraAndTakesToTheNextOne)
{
    const Ref<Node> root = Build(R"(
        <Node><Canvas mode="Camera"/><GraphicRaycaster/>
          <Node name="Corner" anchor="0 0" pivot="0 0" size="200 100"><Image color="red"/></Node>
        </Node>)");
    // In the persistent scene the canvas outlasts the opening of others, including the first one
    // here, which has no camera at all.
    root->MoveToScene(TheEngine->Scenes().Persistent());
    root->GetComponent<Canvas>()->SetWorldCamera(Eye);

    for (const char* scene : {"<Scene/>", R"(<Scene><Node position="50 7"><Camera/></Node></Scene>)"})
    {
        OpenScene(scene);
        EXPECT_THAT(Capture().BoundsOf("red"), Spans(0, 0, 100, 50));
        EXPECT_EQ(HitsAt({99, 49}), "Corner");
    }
    EXPECT_NEAR(root->Position().x, 50, 1e-3);
}

TEST_F(CanvasTest, AWorldCanvasStaysWhereItIsPut)
{
    const Ref<Node> root = Build(R"(<Node position="1 0" scale="0.01" size="100 50"><Canvas mode="World"/>
                                    <Image color="red"/></Node>)");
    Eye->Transform().SetPosition(Vector2{0, 1});
    // The box spans 0.5 to 1.5 across and the view starts at -2.7, so at 100 pixels a unit it
    // begins at (0.5 + 2.7) * 100 = 320.
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(320, 355, 420, 405));
}
}
}
