/*
 * Shows tooltips in the running game and measures them on screen. A test gives the tooltip a text
 * or rewards and a point in world space, and the fixture then checks that the bubble's body lies
 * in the safe area, holds its labels, leaves the point free and has its tail there. Points are
 * chosen in pixels and converted through the active scene's camera, so the same checks serve the
 * lobby and a zoomed episode. The other tests cover replacing, dismissing and keeping one view
 * across scenes.
 */
#include "engine/render/Renderer.h"
#include "episode/ports/Launchers.h"
#include "shell/GameTest.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/tooltip/UITooltip.h"
#include "windows/tooltip/UITooltipView.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

constexpr auto LongText = "The brass key of the clock tower, which nobody has seen since the last lantern fair";

class TooltipTest : public GameTest
{
protected:
    IUITooltip& Tooltip() { return Service<IUITooltip>(); }

    /// Empty while it is hidden.
    Ref<UITooltipView> View() { return Me().Find<UITooltipView>(); }
    Vector2 InWorld(Vector2 pixel) { return Camera::MainOf(Me().Game().Scenes().Active())->ScreenToWorld(pixel); }
    Rect OnScreen(const Node& node) { return Me().Game().Rendering().ScreenRectOf(node); }

    std::vector<std::string> Words()
    {
        std::vector<std::string> words;
        for (const Ref<Label>& label : View()->HostObject().GetComponentsInChildren<Label>())
            words.push_back(label->Text());
        return words;
    }

    // An inner rectangle adds nothing to the union if it lies within the outer one; touching edges
    // still count as inside.
    static bool Holds(const Rect& outer, const Rect& inner) { return outer.Union(inner) == outer; }

    void ExpectWholeAndPointingAt(Vector2 pixel)
    {
        // Gives the bubble time to take its size and place before it is measured.
        Me().Wait(0.2s);
        Node& bubble = *View()->HostObject().Find("Bubble");
        const Rect body = OnScreen(*bubble.Find("Body"));
        EXPECT_TRUE(Holds(Device().Display().SafeArea(), body));
        EXPECT_FALSE(body.Contains(pixel));
        for (const Ref<Label>& label : bubble.GetComponentsInChildren<Label>())
        {
            EXPECT_TRUE(Holds(body, OnScreen(label->HostObject())));
            // The text must not need more height than its area has; the 1 allows for rounding.
            EXPECT_LE(label->PreferredHeight(), label->TextArea().Height() + 1);
        }

        // One of two tails does the pointing. If the plain one is inactive, the corner one is
        // measured.
        const Node& tail = *bubble.Find(bubble.Find("Tail")->IsActive() ? "Tail" : "CornerTail");
        // Both positions are in world units here, not in pixels.
        EXPECT_LT(glm::distance(Vector2{tail.Position()}, InWorld(pixel)), 0.01f);
        EXPECT_TRUE(OnScreen(tail).Overlaps(body));
    }

    const RewardList Rewards{std::make_shared<RewardCurrency>(CurrencyType::Coin, 150),
                             std::make_shared<RewardBooster>(2, BoosterType::Hint),
                             std::make_shared<RewardBooster>(1, BoosterType::Compass)};
};

TEST_F(TooltipTest, FitsItsContentAndStaysOnScreenWithItsTailOnThePoint)
{
    Start(Playtest::PointerKind::Finger, {540, 1260});
    Device().Display().SetUnsafeMargins(0, 60);
    // The points include both side edges, 0 and 540, and the bottom edge, where the bubble has to
    // move aside while its tail stays.
    for (const float x : {0, 30, 50, 270, 490, 540})
    {
        for (const float y : {0, 600, 1120, 1200})
        {
            SCOPED_TRACE(fmt::format("{} {}", x, y));
            for (const char* text : {"I", LongText})
            {
                Tooltip().Show(text, InWorld({x, y}));
                ExpectWholeAndPointingAt({x, y});
            }
            Tooltip().ShowRewards(Rewards, InWorld({x, y}));
            ExpectWholeAndPointingAt({x, y});
        }
    }

    // This point lies 40 pixels off the left edge, so the tail has to stop at 0, at the same
    // height.
    Tooltip().Show("Scrolled half out of sight", InWorld({-40, 600}));
    ExpectWholeAndPointingAt({0, 600});
}

TEST_F(TooltipTest, ShowsOneThingAtATimeUntilAPressWhichGoesThroughIt)
{
    Start();
    const Ref<Node> cog = &Me().Find<ButtonSettings>()->HostObject();
    // 35 pixels below the cog, so that the bubble covers it. The assertion on the body below makes
    // sure of that, as the press would otherwise go through nothing.
    const Vector2 belowCog = InWorld(Me().CentreOf(*cog) - Vector2{0, 35});
    Tooltip().ShowRewards(Rewards, {});
    EXPECT_THAT(Words(), ElementsAre("150", "2", "1"));
    Tooltip().ShowRewards({Rewards[1]}, {});
    EXPECT_THAT(Words(), ElementsAre("2"));
    Tooltip().Show("Teacup", belowCog);
    EXPECT_THAT(Words(), ElementsAre("Teacup"));
    Me().Wait(1s);
    ASSERT_THAT(Me().FindAll<UITooltipView>(), SizeIs(1));
    ASSERT_TRUE(OnScreen(*View()->HostObject().Find("Bubble/Body")).Contains(Me().CentreOf(*cog)));

    // The tooltip closes when the pointer goes down and the click comes when it goes up. One
    // opened by that click must therefore stay.
    const Subscription reopen = cog->GetComponent<Button>()->Clicked().Subscribe([this] { Tooltip().Show("Cog", {}); });
    Device().Input().Down(Me().CentreOf(*cog), MousePointer);
    Me().Wait(0.1s);
    EXPECT_FALSE(View());
    Device().Input().Up(MousePointer);
    Me().Wait(1s);
    EXPECT_THAT(Words(), ElementsAre("Cog"));
}

TEST_F(TooltipTest, ServesEverySceneAndGoesWithEach)
{
    Start();
    Tooltip().ShowRewards(Rewards, {});
    // Kept to compare with the lobby's view at the end: the same view has to come back, not a
    // copy.
    const Ref<UITooltipView> view = View();

    Play(1);
    Tooltip().ShowRewards(Rewards, {});
    // Moves the camera off its usual place, so the world's origin no longer falls where it did.
    // The expected pixel is worked out from the camera as it is now.
    Me().Zoom(3);
    Me().Drag({270, 600}, {200, 500});
    Me().Wait(1s);
    Tooltip().ShowRewards(Rewards, {});
    ExpectWholeAndPointingAt(Camera::MainOf(Me().Game().Scenes().Active())->WorldToScreenMap().Apply(Vector2{}));

    Service<ILobbyLauncher>().EnterLobby();
    WaitForArrival();
    EXPECT_FALSE(View());
    Tooltip().ShowRewards(Rewards, {});
    // In the lobby the world's origin is at the centre of the 540 by 960 screen.
    ExpectWholeAndPointingAt({270, 480});
    EXPECT_EQ(View(), view);
    // Hidden images count too, such as the tail not in use: no sprite may have gone with an
    // earlier scene.
    for (const Ref<Image>& image : view->HostObject().GetComponentsInChildren<Image>(Inactive::Include))
        EXPECT_TRUE(image->CurrentSprite()) << image->HostObject().Name();
}
}
}
