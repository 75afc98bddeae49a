/*
 * Follows reward presentations from the request to the closed window. The fixture starts the game
 * and writes messages, landings and callbacks into one list of strings, so that a test can check
 * their order in a single comparison. Present starts a presentation as a flow, which WaitForEnd
 * waits out and a test may cut short. Where a reward flies is measured on the screen, frame by
 * frame, until its swarm is gone.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "shell/GameTest.h"
#include "support/Rewards.h"
#include "windows/factory/Darken.h"
#include "windows/rewards/Destinations.h"
#include "windows/rewards/EffectsRewardsMediator.h"
#include "windows/rewards/EffectsRewardsService.h"
#include "windows/rewards/MessageRewardReceiveAnimation.h"
#include "windows/rewards/UIWindowRewardReceiving.h"
#include "windows/root/TouchLocker.h"
#include "windows/root/UIRootFactory.h"
#include "windows/shop/WindowShop.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;

class Presentation : public GameTest
{
protected:
    Presentation()
    {
        Start();
        Service<IMessageBrokerService>()
            .Receive<MessageRewardReceiveAnimation>()
            .Subscribe([this](const auto& message) { Story.push_back("off " + message.Reward->ToString()); })
            .AddTo(Scope);
        Effects()
            .OnAnimationEnd()
            .Subscribe([this](const RewardPtr& reward) { Story.push_back("landed " + reward->ToString()); })
            .AddTo(Scope);
    }

    IEffectsRewardsService& Effects() { return Service<IEffectsRewardsService>(); }
    IWindowsService& Windows() { return Service<IWindowsService>(); }

    void Present(RewardList rewards, ReceiveOptions options = {})
    {
        // Both callbacks replace any that the caller has set in the options. The entry is "lost"
        // when no window is left open at the end of the animation.
        options.OnEndAnimation = [this] { Story.push_back(Windows().TopmostWindow() ? "shown" : "lost"); };
        options.OnClosed = [this] { Story.push_back("closed"); };
        Effects().PlayReceive(std::move(rewards), std::move(options)).AddTo(Flows);
    }

    void WaitForEnd()
    {
        Me().WaitFor("the presentations to end", [this] { return !Flows.HasRunning(); });
        EXPECT_FALSE(Me().Find<UIWindowRewardReceiving>());
    }

    /// Where on the screen the swarm is last seen.
    Vector2 EndOfFlight()
    {
        Me().WaitFor("the swarm", [this] { return static_cast<bool>(Swarm()); });
        Vector2 last;
        // Overwritten in every frame, so the value left at the end is from the last frame that
        // still had the swarm. Without the wait above, the loop could end before the swarm
        // appears.
        for (; Swarm(); Me().Game().RunFrame())
            last = Me().CentreOf(*Swarm());
        return last;
    }

    // Looked up afresh at each call and null while no receiving window is open, which is how
    // EndOfFlight notices the end.
    Ref<Node> Swarm()
    {
        const Ref<UIWindowRewardReceiving> window = Me().Find<UIWindowRewardReceiving>();
        return window ? window->HostObject().Find("RewardPS") : nullptr;
    }

    float Darkness() { return Me().Find<Darken>()->HostObject().GetComponent<Image>()->CurrentColor().A; }

    const RewardPtr Hints = Boosters(BoosterType::Hint, 2);
    // Members are destroyed in reverse order, so the flows and subscriptions below go before the
    // list that their callbacks append to.
    std::vector<std::string> Story;
    CompositeDisposable Scope;
    CompositeDisposable Flows;
};

// Each coordinate may be off by up to 10: for 270, a value of 262 passes and 281 does not.
auto IsNear(float x, float y)
{
    return ResultOf([](Vector2 point) { return std::array{point.x, point.y}; }, Pointwise(FloatNear(10), {x, y}));
}

TEST_F(Presentation, ShowsEachKindOnceAndFliesCoinsUpAndBoostersDown)
{
    // The two coin rewards are shown as one of 50 + 30 = 80, although the hints stand between
    // them.
    Present({Coins(50), Hints, Coins(30)}, {.WithBackground = true});
    EXPECT_THAT(EndOfFlight(), IsNear(270, 960));
    EXPECT_GT(Darkness(), 0.5f);
    Me().PressBack();
    EXPECT_THAT(EndOfFlight(), IsNear(270, 0));
    WaitForEnd();

    const std::string coins = Coins(80)->ToString();
    EXPECT_THAT(Story, ElementsAre("off " + coins, "landed " + coins, "off " + Hints->ToString(),
                                   "landed " + Hints->ToString(), "shown", "closed"));
    // Showing grants nothing: the 80 coins are not added to the 100 that the player starts with.
    EXPECT_EQ(Shopper().Balance(CurrencyType::Coin), 100);
}

TEST_F(Presentation, FliesWhereItIsToldAndOtherwiseToTheScreensEdgeOnEitherKindOfCanvas)
{
    struct Undecided final : IDestinationPositionResolver
    {
        std::optional<Vector2> GetDestination(const IReward&) const override { return {}; }
    };

    // The resolver takes a world position, while the flight is measured on the screen, hence the
    // conversion.
    const Vector2 spot = Camera::MainOf(Me().Game().Scenes().Active())->ScreenToWorld({100, 700});
    Present({Hints}, {.PositionResolver = std::make_shared<DestinationPositionResolverBase>(spot)});
    EXPECT_THAT(EndOfFlight(), IsNear(100, 700));
    EXPECT_EQ(Darkness(), 0);

    for (const CanvasMode mode : {CanvasMode::Camera, CanvasMode::Overlay})
    {
        // Lets the presentation before this one finish before the canvas changes its mode.
        WaitForEnd();
        Service<IUIRootFactory>().UIRoot()->GetComponent<Canvas>()->SetMode(mode);
        Present({Coins(1)}, {.PositionResolver = std::make_shared<Undecided>()});
        EXPECT_THAT(EndOfFlight(), IsNear(270, 960));
    }
}

TEST_F(Presentation, WithNothingToShowItOpensAndCloses)
{
    // An empty list and a reward without a flight leave no "off" or "landed" entry, yet both
    // callbacks still run.
    Present({});
    Present({NoAds()});
    WaitForEnd();
    EXPECT_THAT(Story, ElementsAre("shown", "closed", "shown", "closed"));
    EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
}

TEST_F(Presentation, WaitsForAnOpeningWindowAndForItsTurnAndClosesOnlyItsOwn)
{
    Windows().OpenInCurrentLayer<WindowShop>();
    Present({Hints});
    Present({Coins(5)});
    WaitForEnd();
    // The second presentation was requested at once, but none of its entries may come before the
    // first has closed.
    EXPECT_THAT(Story, ElementsAre(HasSubstr("Hint"), HasSubstr("Hint"), "shown", "closed", HasSubstr("Coin"),
                                   HasSubstr("Coin"), "shown", "closed"));
    EXPECT_TRUE(Windows().IsOpened<WindowShop>());

    // The same for a window that opens above it.
    Present({Hints});
    Me().Wait(1s);
    Windows().OpenInHigherLayer<WindowShop>();
    Me().Wait(3s);
    // The first shop, the presentation and the shop above it: being covered has not closed the
    // presentation.
    EXPECT_THAT(Windows().OpenedWindows(), SizeIs(3));
    Me().PressBack();
    WaitForEnd();
    EXPECT_THAT(Windows().OpenedWindows(), SizeIs(1));
}

TEST_F(Presentation, CutOffAtAnyMomentItLeavesNothingBehind)
{
    const std::function<void()> cuts[] = {[this] { Windows().ForceCloseAllOpenWindowsImmediately(); },
                                          [this] { Flows.Clear(); },
                                          [this] { Windows().OpenInCurrentLayer<WindowShop>(); }};
    for (const auto& cut : cuts)
    {
        for (const Seconds moment : {0.0s, 0.2s, 0.7s, 1.5s, 2.15s})
        {
            // Works after Flows.Clear() too, since clearing leaves the collection ready for new
            // flows.
            Present({Hints});
            Me().Wait(moment);
            cut();
            Me().Wait(3s);
            // The third cut leaves its shop open, and this closes it before the check that no
            // window remains.
            Me().PressBack();
            Me().Wait(0.5s);
            WaitForEnd();
            EXPECT_TRUE(Windows().AllClosedAndNotOpening());
            EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
            EXPECT_FALSE(Me().Find<Darken>());
        }
    }
}

TEST_F(Presentation, TheDevelopersAidShowsWithoutGrantingAndGrantsWithoutShowing)
{
    const auto aid = EffectsRewardsMediator::Create(Service<SceneManager>());
    aid->LaunchRewardsEffects();
    Shopper().WaitUntilServed();
    aid->GiveReward();
    Me().Wait(3s);
    EXPECT_THAT(Story, ElementsAre(_, "landed " + Boosters(BoosterType::Hint, 10)->ToString(), _,
                                   "landed " + Coins(100)->ToString()));
    // Ten hints were shown and the balance is only 4, so showing did not grant them. The coins
    // went from 100 to 200.
    EXPECT_EQ(Shopper().Balance(BoosterType::Hint), 4);
    EXPECT_EQ(Shopper().Balance(CurrencyType::Coin), 200);
}
}
}
