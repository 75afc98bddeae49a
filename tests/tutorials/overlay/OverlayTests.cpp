/*
 * Shows the tutorial overlay over a plain white scene and checks it by pixels, hit nodes,
 * positions and messages. OverlayTest replaces the engine with one that has the packed content,
 * composes the services, loads the overlay's template and opens the layout. Tests then call the
 * controller, let frames run and look at the darkening, the bubble, the hand or the reward. Frames
 * matter because gestures play over time and a bubble beside a rectangle is placed only later. The
 * last tests cover allocations, leftover tasks and a teardown in the middle of a lesson.
 */
#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "core/errors/Errors.h"
#include "core/logging/LoggerInstaller.h"
#include "core/messages/MessageInstaller.h"
#include "core/messages/MessagePlacement.h"
#include "data/views/AmountableRewardsView.h"
#include "engine/async/FrameLoop.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/di/EngineInstaller.h"
#include "episode/camera/CamerasProvider.h"
#include "support/Allocations.h"
#include "support/PixelTest.h"
#include "tutorials/overlay/TutorialViewRootController.h"
#include "tutorials/overlay/UIHighlightable.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Vasker::Tutorials
{
namespace
{
using namespace testing;

// Field fills the view and is what a tap hits when the overlay lets it through. Hud has to stay
// the last root, because the fixture finds it by that place. Source is 200 by 100 units in the
// middle of the canvas, so its edges are at 100 and 50.
constexpr const char* Layout = R"(<Scene>
    <Node name="Camera"><Camera orthographicSize="9.6" clearColor="#fff"/></Node>
    <Node name="Field"><BoxCollider2D size="200 200"/></Node>
    <Node name="Hud">
      <Canvas mode="Camera" sortingLayer="HUD"/><GraphicRaycaster/>
      <Node name="Source" size="200 100"/>
      <Node name="Sheet" inset="0" active="false"><Image color="#00f"/></Node>
    </Node></Scene>)";

// Long enough to need several lines in the bubble.
constexpr const char* LongText = "Somebody has hidden all sorts of things here, and it is up to you to find them.";

// Stands as the holder in whose name the template is loaded.
struct Owner final : AssetsHolder
{
};

// Half a unit of tolerance in the distance. Making a Vector2 of both sides lets positions with a
// depth be compared too.
MATCHER_P(IsAt, point, "")
{
    return glm::distance(Vector2{arg}, Vector2{point}) < 0.5f;
}

/// The shipped template over a white field.
class OverlayTest : public PixelTest
{
protected:
    OverlayTest()
    {
        // The old engine has to go first. Assigning alone would build the new one on the same
        // device while the old one still lived.
        TheEngine.reset();
        TheEngine = std::make_unique<Vasker::Engine::Engine>(Device, EngineOptions{.Content = {PackedContentFolder()}});
        const auto installProject = [this](Container& project) {
            InstallEngine(project, *TheEngine);
            LoggerInstaller::InstallBindings(project);
            MessageInstaller::InstallBindings(project);
            ContentDownloaderInstaller::InstallBindings(project);
            AssetsManagementInstaller::InstallBindings(project, {});
            project.Bind<Owner>();
            project.Bind<TutorialViewRootController>();
        };
        const auto installScene = [](Container& scene) {
            // The scene has one camera, which fills both places of the provider.
            const Ref<Camera> camera = scene.OwningScene().FindComponent<Camera>();
            scene.BindInstance<CamerasProvider, ICamerasProvider>(std::make_shared<CamerasProvider>(camera, camera));
        };
        Project = &Compose(TheEngine->Scenes(), {{}, installProject, {{"Test", installScene}}});
        Project->Resolve<IAssetsProvider>().LoadAsset(Project->Resolve<Owner>(),
                                                      {"TutorialViewRoot", AssetType::SceneObject});
        Overlay = &Project->Resolve<TutorialViewRootController>();
        OpenScene(Layout);
        RunFrames();
    }

    TutorialViewRoot& Root() const { return *Overlay->RootCanvas().HostObject().GetComponent<TutorialViewRoot>(); }
    RectTransform& Bubble() const { return *Root().DescriptionView->Transform().Rectangle(); }
    RectTransform& Arrow() const { return *Root().DescriptionView->Arrow; }
    Node& Pointer() const { return Root().TutorialHandView->Transform(); }
    Node& Hud(std::string_view path) const { return *ActiveScene().Roots().back()->Find(path); }
    RectTransform& Source() const { return *Hud("Source").Rectangle(); }
    Camera& TheCamera() const { return *ActiveScene().FindComponent<Camera>(); }

    /// In canvas units from the middle of the screen.
    Rect Box(const RectTransform& part) const { return Hud(".").LocalToWorld().Inverse().Apply(part.WorldRect()); }
    // A bubble that is active but has an empty rectangle counts as not seen; this is how it looks
    // while it waits to be placed.
    bool IsBubbleSeen() const { return Bubble().HostObject().IsActiveInHierarchy() && !Box(Bubble()).IsEmpty(); }
    std::string Hit(Vector2 pixel) const { return Rendering().TopNodeAt(pixel)->Name(); }
    // With a screen 960 pixels high and 19.2 world units in view, a world unit is 50 pixels or 100
    // canvas units.
    Vector2 OnScreen(Vector2 world) const { return TheCamera().WorldToScreenMap().Apply(world); }

    static std::string_view GestureOf(const Node& hand) { return hand.GetComponent<Animator>()->CurrentState().Name; }

    void ShowEverything()
    {
        Overlay->ShowDarkenWithMask({}, 1);
        Overlay->ShowHandAt({}, 45, HandAnimation::Tap);
        Overlay->ShowDescriptionAboveRect(LongText, Source(), 0, 12);
    }

    Container* Project;
    TutorialViewRootController* Overlay;
};

TEST_F(OverlayTest, ComesUpEmptyForWhateverIsShownFirstAndSaysSo)
{
    std::vector<std::string> said;
    const Subscription listening = Project->Resolve<IMessageBrokerService>().Receive<MessagePlacement>().Subscribe(
        [&](const MessagePlacement& message) { said.emplace_back(message.Placement()); });
    // Hiding an overlay that shows nothing sends no message.
    Overlay->HideAll();
    EXPECT_THAT(said, IsEmpty());

    ShowEverything();
    EXPECT_TRUE(Overlay->IsActive());
    // Three things are shown, but the root comes up only once, and it is cleared before that.
    EXPECT_THAT(said, ElementsAre("msg_tutorial_deactivated", "msg_tutorial_activated"));

    Overlay->HideAll();
    EXPECT_FALSE(Overlay->IsActive());
    EXPECT_THAT(said, ElementsAre(_, _, "msg_tutorial_deactivated"));

    ShowEverything();
    RunFor(0.5s);
    Overlay->ActivateRoot();
    Capture();
    // The layout itself draws nothing, so a single draw call would mean that something of the
    // earlier lesson is still on view.
    EXPECT_EQ(Rendering().Stats().DrawCalls, 0);
}

TEST_F(OverlayTest, TheDarkeningTakesTapsUnlessToldNotToAndAlwaysAroundAHole)
{
    const Vector2 hole = OnScreen({2, 3});
    Overlay->ShowDarken(false);
    EXPECT_EQ(Hit(hole), "Darken");
    Overlay->ShowDarken(true);
    EXPECT_EQ(Hit(hole), "Field");

    Overlay->ShowDarkenWithMask({2, 3}, 1);
    // The hole is round, with a radius between 95 and 107 pixels. A point 76 to the side and 76 up
    // is about 107 away and hits the darkening, though it would be inside a square hole.
    EXPECT_EQ(Hit(hole + Vector2{95, 0}), "Field");
    EXPECT_EQ(Hit(hole + Vector2{76, 76}), "Darken");

    Overlay->HideAll();
    // No frame runs before the check, so the change has to count at once.
    Overlay->SetDarkenImmediately(true);
    EXPECT_EQ(Hit(hole), "Darken");
    Overlay->SetDarkenImmediately(false);
    EXPECT_EQ(Hit(hole), "Field");
}

TEST_F(OverlayTest, TheDarkeningFillsAnyScreenAroundAHoleOfAnySize)
{
    const Vector2 point{3, -6};
    for (const float scale : {0.0f, 0.2f, 1.0f})
    {
        Overlay->ShowDarkenWithMask(point, scale);
        // The last size is the usual one, so the next scale starts from it again.
        for (const Vector2Int& size : {Vector2Int{540, 1260}, Vector2Int{1600, 400}, Vector2Int{540, 960}})
        {
            SCOPED_TRACE(fmt::format("scale {} on {}x{}", scale, size.x, size.y));
            Device.Display().Resize(size);
            RunFor(0.3s);

            const Picture picture = Capture();
            for (const Vector2Int& corner : {Vector2Int{0, 0}, {0, size.y - 1}, {size.x - 1, 0}, size - 1})
            {
                // The scene behind is white, so a green value below half shows that the darkening
                // reaches this corner.
                EXPECT_LT(picture.At(corner).G, 128);
                EXPECT_EQ(Hit(Vector2{corner} + 0.5f), "Darken");
            }
            // The position is read back from the mask after the resize. Even at scale 0 the middle
            // of the hole lets a tap through.
            EXPECT_EQ(Hit(OnScreen(Overlay->MaskRectTransform().Transform().Position())), "Field");
        }
    }
}

TEST_F(OverlayTest, BubbleHandAndRewardAreOverWhatIsLiftedAndTakeNoTaps)
{
    Hud("Sheet").SetActive(true);
    // The highlightable is a temporary and is gone after this line, but the sheet stays lifted:
    // letting go of the object does not undo the highlight.
    UIHighlightable{Hud("Sheet")}.Highlight({SortingLayers::Tutorial, 10});
    Overlay->ShowDarken(false);
    Overlay->ShowHandAt({0, -5}, 45, HandAnimation::None);
    // The reward starts inactive, so the search has to include inactive nodes.
    Node& reward = Root().HostObject().GetComponentInChildren<AmountableRewardsView>(Inactive::Include)->HostObject();
    EXPECT_FALSE(reward.IsActive());
    reward.SetActive(true);
    // Standing below the reward keeps the bubble from covering it, so each has a middle of its own
    // to sample.
    Overlay->ShowDescriptionBelowRect("Look", *reward.Rectangle());
    RunFor(0.5s);

    const Picture picture = Capture();
    EXPECT_THAT(picture.At({5, 5}), IsColor("#00f"));
    for (const Node* part : {&reward, &Bubble().Transform(), Pointer().Find("Pointer/Glove").Get()})
    {
        const Vector2 middle = Rendering().ScreenRectOf(*part).Center();
        // Anything but the sheet's blue shows that the part is drawn above it, while the tap at
        // the same point still goes to the sheet.
        EXPECT_THAT(picture.At(Vector2Int{middle}), Not(IsColor("#00f", 60))) << part->Name();
        EXPECT_EQ(Hit(middle), "Sheet");
    }
}

TEST_F(OverlayTest, TheBubbleWrapsItsTextAndStandsWhereItIsAsked)
{
    Overlay->ShowDescriptionWithBottomCenterPivot("Look", {30, 100}, true);
    RunFor(0.3s);
    const Rect small = Box(Bubble());
    EXPECT_THAT(small.PointAt({0.5f, 0}), IsAt(Vector2{30, 100}));
    EXPECT_TRUE(Arrow().HostObject().IsActive());

    Overlay->ShowDescriptionBelowRect(LongText, Source());
    RunFor(0.3s);
    const Rect large = Box(Bubble());
    // The lower edge of the source is at -50, and the bubble's top is another 50 below it.
    EXPECT_THAT(large.PointAt({0.5f, 1}), IsAt(Vector2{0, -100}));
    EXPECT_FALSE(Arrow().HostObject().IsActive());
    EXPECT_THAT(large.Size().x, AllOf(Gt(small.Size().x), Le(900)));
    EXPECT_GT(large.Size().y, small.Size().y + 90);

    // A value outside the enumeration is refused.
    EXPECT_THROW(Root().DescriptionView->Setup("", PivotType{7}, true), ArgumentOutOfRange);
}

TEST_F(OverlayTest, TheBubbleStaysOnTheScreenWhileItsArrowPointsAtTheSource)
{
    // Moves the source and asks for a gap of 20 above it. The arrow has to be level with the
    // source however far the margin pushes the bubble aside.
    const auto showAt = [this](Vector2 position, float margin) {
        Source().SetAnchoredPosition(position);
        Overlay->ShowDescriptionAboveRect(LongText, Source(), 20, margin);
        RunFor(0.3s);
        EXPECT_NEAR(Box(Arrow()).Center().x, position.x, 0.1);
        return Box(Bubble());
    };
    // The source's top is at 50, plus the bubble's own 50 and the 20 asked for.
    EXPECT_THAT(showAt({40, 0}, 12).PointAt({0.5f, 0}), IsAt(Vector2{40, 120}));
    // The canvas is 1080 units wide, so the left edge is at -540 and a margin of 12 stops the
    // bubble at -528.
    EXPECT_NEAR(showAt({-420, 0}, 12).Min.x, -528, 0.1);
    // Margins of 400 on both sides leave 280 units, too few for this text. The left margin is then
    // the one that is kept: -540 + 400 = -140.
    EXPECT_NEAR(showAt({100, 0}, 400).Min.x, -140, 0.1);

    // With its top at 850 the source leaves no room above, so the bubble goes below: 750 - 50 - 20
    // = 680, with the arrow on its upper side.
    const Rect below = showAt({0, 800}, 12);
    EXPECT_NEAR(below.Max.y, 680, 0.1);
    EXPECT_GT(Box(Arrow()).Center().y, below.Max.y);

    EXPECT_NEAR(showAt({420, 0}, 12).Max.x, 528, 0.1);
    // Back above the source, the arrow has to return to the lower side, under the edge at 120.
    EXPECT_LT(Box(Arrow()).Center().y, 120);
}

TEST_F(OverlayTest, TheBubbleIsNotSeenBeforeItIsPlacedAndALatePlacingMovesNoOtherText)
{
    Overlay->ShowDescriptionWithBottomCenterPivot("Before", {0, -700}, true);
    RunFrames(2);
    Overlay->ShowDescriptionAboveRect("Above", Source(), 0, 12);
    // Moved after the request but before the placing. The result of 400 is 300 + 50 + 50, so the
    // placing uses the new position.
    Source().SetAnchoredPosition({0, 300});
    bool isSeen = true;
    // Looks at the bubble in the layout phase of each frame while the subscription lives. isSeen
    // starts as true, so the first false must come from here.
    Subscription watching = FrameLoop::Current().On(FramePhase::Layout, [&] { isSeen = IsBubbleSeen(); });
    RunFrames();
    EXPECT_FALSE(isSeen);
    RunFrames();
    EXPECT_TRUE(isSeen);
    EXPECT_NEAR(Box(Bubble()).Min.y, 400, 0.1);

    Overlay->ShowDescriptionAboveRect("Above", Source(), 0, 12);
    // The placing for "Above" is still waiting at this point. It must not move the newer text,
    // which stays at -700.
    Overlay->ShowDescriptionWithBottomCenterPivot("After", {0, -700}, true);
    RunFor(0.3s);
    EXPECT_NEAR(Box(Bubble()).Min.y, -700, 0.1);

    Overlay->ShowDescriptionAboveRect("Above", Source(), 0, 12);
    // The source is gone before the bubble could be placed beside it, so the bubble stays unseen.
    Source().HostObject().DestroyImmediate();
    RunFor(0.3s);
    EXPECT_FALSE(isSeen);
}

TEST_F(OverlayTest, TheHandTapsEverySecondUntilItIsGivenAnotherGesture)
{
    const Animator& animator = *Pointer().GetComponent<Animator>();
    Overlay->ShowHandAt({1, 2}, 45, HandAnimation::Tap);
    RunFor(2.5s);
    EXPECT_EQ(GestureOf(Pointer()), "Tap");
    // Taps start at 0, 1 and 2 s, so after 2.5 s the third one is half way through.
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 0.5, 0.05);

    Overlay->HideHand();
    EXPECT_EQ(GestureOf(Pointer()), "InitialStatic");
    Overlay->ShowHandAt({1, 2}, 45, HandAnimation::Spread);
    RunFor(1.5s);
    // After more than a second the gesture is still the new one, so the repeated tapping has
    // stopped.
    EXPECT_EQ(GestureOf(Pointer()), "Spread");

    Overlay->ShowHandAt({1, 2}, 90, HandAnimation::MovingBackAndForward);
    EXPECT_EQ(GestureOf(Pointer()), "InitialStatic");
    // The node "Zoom" must not stay on from the gesture before.
    EXPECT_FALSE(Pointer().Find("Zoom")->IsActive());
    RunFor(1s);
    // World position 1, 2 is 100, 200 in canvas units. The hand goes 50 to the right in the first
    // second and back in the next.
    EXPECT_THAT(Pointer().LocalPosition(), IsAt(Vector2{150, 200}));
    RunFor(1s);
    EXPECT_THAT(Pointer().LocalPosition(), IsAt(Vector2{100, 200}));

    EXPECT_THROW(Overlay->ShowHandAt({}, 0, HandAnimation{9}), ArgumentOutOfRange);
}

TEST_F(OverlayTest, TheHandDragsAgainAndAgain)
{
    Overlay->ShowHandAt({1, 2}, 45, HandAnimation::Drag);
    // A round lasts 0.7 + 1.2 + 0.7 = 2.6 s. The hand presses 350 units left of the given point at
    // 100 and lets go 250 to its right; the second round shows that the drag repeats in step.
    for (int round = 0; round < 2; ++round)
    {
        RunFor(0.7s);
        EXPECT_EQ(GestureOf(Pointer()), "Tap");
        EXPECT_THAT(Pointer().LocalPosition(), IsAt(Vector2{-250, 200}));
        RunFor(1.2s);
        EXPECT_EQ(GestureOf(Pointer()), "Release");
        EXPECT_THAT(Pointer().LocalPosition(), IsAt(Vector2{350, 200}));
        RunFor(0.7s);
    }
}

TEST_F(OverlayTest, TheGloveLiesToTheLowerRightUnlessTheScreenEndsThere)
{
    const RectTransform& glove = *Pointer().Find("Pointer/Glove")->Rectangle();
    // At 490 units only 50 are left to the edge of the screen, so the glove turns to the upper
    // left. The next call, in the middle, has to turn it back.
    Overlay->ShowHandAt({4.9f, 0}, 45, HandAnimation::None);
    EXPECT_LT(Box(glove).Center().x, 490);
    EXPECT_GT(Box(glove).Center().y, 50);

    Overlay->ShowHandAt({}, 45, HandAnimation::None);
    EXPECT_GT(Box(glove).Center().x, 50);
    EXPECT_LT(Box(glove).Center().y, -50);
}

TEST_F(OverlayTest, ACopyOfTheHandTapsByItselfAndLetsTapsThrough)
{
    const Ref<Node> copy = Overlay->CreateHandCopy(Source(), 45);
    RunFor(0.8s);
    // The copy belongs to the source and taps without the overlay being up.
    EXPECT_FALSE(Overlay->IsActive());
    EXPECT_EQ(copy->Parent(), &Source().Transform());
    EXPECT_EQ(copy->LocalRotation(), 45);
    EXPECT_EQ(GestureOf(*copy), "Tap");
    EXPECT_EQ(Hit(OnScreen({0.2f, -0.2f})), "Field");
}

TEST_F(OverlayTest, AllocatesNothingWhileItWaitsAndLeavesNothingRunning)
{
    const LiveCounts before = Live;
    ShowEverything();
    // Lets what is allocated at the start of a lesson happen before the counting, which then
    // covers two more seconds of tapping.
    RunFor(2s);
    EXPECT_EQ(AllocationsOf([this] { RunFor(2s); }), 0);

    Overlay->ShowDescriptionAboveRect("Again", Source(), 0, 12);
    // Hides the overlay while the bubble is still waiting to be placed. Tasks have to end at once,
    // whereas tweens have until the next frame.
    Overlay->HideAll();
    EXPECT_EQ(Live.Tasks, before.Tasks);
    RunFrames();
    EXPECT_EQ(Live.Tweens, before.Tweens);
}

TEST_F(OverlayTest, CanBeTakenDownWhileASceneOrTheApplicationEnds)
{
    // Shows a full lesson and ties its end to the owner's lifetime. The handler keeps its own copy
    // of the highlightable, since the local one is gone by the time it runs.
    const auto teachUntilTheEndOf = [this](Node& owner) {
        ShowEverything();
        UIHighlightable lifted{Source().HostObject()};
        lifted.Highlight({SortingLayers::Tutorial, 1});
        owner.Lifetime().Add(Subscription::OnDispose([overlay = Overlay, lifted]() mutable {
            overlay->HideAll();
            lifted.Unhighlight();
        }));
    };
    teachUntilTheEndOf(Source().HostObject());
    // Opening a scene ends the old one, and the source with it, while the overlay lives on.
    OpenScene(Layout);
    RunFrames(2);
    EXPECT_FALSE(Overlay->IsActive());

    teachUntilTheEndOf(Hud("."));
    // The overlay has to follow to the camera of the newly opened scene.
    EXPECT_EQ(Overlay->RootCanvas().WorldCamera().Get(), &TheCamera());
    // Now parts of the overlay itself are owners too, so HideAll is called while the overlay is
    // being destroyed. The test passes if the shutdown gets through without throwing or crashing.
    for (Node* owner : {&Root().HostObject(), &Pointer(), &Bubble().HostObject()})
        teachUntilTheEndOf(*owner);
    TheEngine->Scenes().Shutdown();
}
}
}
