/*
 * Buys boosters and watches reward videos through the shop, both as a lobby screen and as a window
 * in an episode, and checks the balances after each step. Tests act through Shopper, which takes
 * an offer and waits until it is served, or leave out the wait to break in halfway. The sums rest
 * on a new game's 100 coins, 3 hints, 2 magnets and 2 compasses, and on a video paying 25. A last
 * test taps at random and keeps its own books from the messages, which must agree with the purse
 * throughout.
 */
#include "core/errors/Errors.h"
#include "core/phases/InitializationService.h"
#include "core/phases/StartPhases.h"
#include "data/rewards/RewardReceiver.h"
#include "data/views/TextSpriteAssets.h"
#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/ports/Launchers.h"
#include "playtest/Playthrough.h"
#include "shell/GameTest.h"
#include "support/Rewards.h"
#include "support/Sheets.h"
#include "windows/ads/VideoCard.h"
#include "windows/purchases/MessageSuccessPurchase.h"
#include "windows/rewards/MessageRewardReceiveAnimation.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/shop/ShopContentFactory.h"
#include "windows/shop/WindowShop.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;
using enum BoosterType;
constexpr CurrencyType Coin = CurrencyType::Coin;

class Shop : public GameTest
{
protected:
    // The game already runs when a test body begins, so a Start inside a test is a restart.
    Shop() { Start(Playtest::PointerKind::Finger); }

    void OpenScreen()
    {
        Map().PressTab("Shop");
        Me().Wait(0.5s);
    }

    /// In an episode, by the button of a booster that has run out.
    void OpenWindow()
    {
        UnlockBoosters();
        // A negative reward empties the purse of that booster: a balance of 3 receives -3. This
        // must come before the press below, because a booster in stock would be used instead of
        // opening the shop.
        for (const BoosterType type : {Hint, Magnet, Compass})
            Service<IRewardReceiver>().Receive(Boosters(type, -Shopper().Balance(type)));
        Play(1);
        PressBooster(Magnet);
        // Waits for the opening to end as well, since an offer taken during it might not be
        // reached.
        Me().WaitFor("the shop", [this] { return Windows().IsOpened<WindowShop>() && !Windows().IsWindowOpening(); });
    }

    void Buy(ValuableKind kind)
    {
        Shopper().Take(kind);
        Shopper().WaitUntilServed();
    }

    // Returns while the video is still running, so the caller decides how it ends.
    Ref<VideoCardView> StartVideo()
    {
        Shopper().Take(Coin);
        Me().WaitFor("the video", [this] { return static_cast<bool>(Me().Find<VideoCardView>()); });
        return Me().Find<VideoCardView>();
    }

    /// Coins, hints, magnets and compasses.
    std::array<int, 4> Owned()
    {
        return {Shopper().Balance(Coin), Shopper().Balance(Hint), Shopper().Balance(Magnet),
                Shopper().Balance(Compass)};
    }

    IWindowsService& Windows() { return Service<IWindowsService>(); }
};

TEST_F(Shop, APurchaseTakesTheCoinsIsPresentedOnceAndSurvivesAKill)
{
    // As it does on the way back from the developer's panel.
    Service<IInitializationService>().Initialization<PreloaderInitializeState>();
    // Must end at 1 although the preloader phase has now run twice; a listener added a second time
    // would present the purchase twice.
    const int& presented = Count<MessageRewardReceiveAnimation>();
    OpenScreen();
    EXPECT_EQ(Shopper().OfferOf(Compass)->ExchangeButton().CurrentText(),
              std::string{TextSpriteAssets::CoinIcon} + "75");

    // The hint costs 50 and leaves 50 of the 100 coins. The compass costs 75, so it is refused:
    // the compasses stay at 2 and there is one presentation, not two.
    Buy(Hint);
    Buy(Compass);
    Me().Wait(3s);
    EXPECT_THAT(Owned(), ElementsAre(50, 4, 2, 2));
    EXPECT_EQ(presented, 1);

    // Not waited for on purpose. The kill comes 0.1 s later, and the coins and the hint must both
    // have been stored by then, giving 0 and 5.
    Shopper().Take(Hint);
    Me().Wait(0.1s);
    Kill();
    Start();
    EXPECT_THAT(Owned(), ElementsAre(0, 5, 2, 2));
}

TEST_F(Shop, OnlyRowsThatSellABoosterBecomeOffersAndTheirPriceMustBeCoins)
{
    const auto table = SheetOf<ExchangeSheetData>(R"({
        "z": {"Spend": {"CurrencyType": "Coin", "Value": 250}, "Receive": {"BoosterType": "Magnet", "Value": 3}},
        "m": {"Spend": {"CurrencyType": "Coin", "Value": 1}, "Receive": {"CurrencyType": "Coin", "Value": 2}},
        "a": {"Spend": {"CurrencyType": "Coin", "Value": 7}, "Receive": {"BoosterType": "Hint", "Value": 1}},
        "b": {"Spend": {"BoosterType": "Hint", "Value": 1}, "Receive": {"BoosterType": "Compass", "Value": 1}}})");
    // Rows are taken in the order of the table, not of their ids. "z" and "a" become offers, "m"
    // is passed over because it gives coins, and "b" throws because its price is a booster. It
    // stands last, so the two offers made before it can still be read.
    const ShopOffers offers{*table, Service<ISheetDataProvider<RVAdsData>>(), Service<IExchangeViewSetupService>(),
                            Service<IRewardedAdAvailabilityProvider>()};
    OpenScreen();
    const Ref<ShopView> view = Me().Find<ShopView>();
    // A node of its own keeps the new offers apart from those that the shop already shows.
    const Ref<Node> list = view->HostObject().CreateChild("List");

    EXPECT_THROW(offers.CreateBoosterOffers(*view->ExchangeViewPrefab, *list), InvalidCast);
    std::vector<std::string> prices;
    for (const Ref<ExchangeView>& offer : list->GetComponentsInChildren<ExchangeView>())
        prices.push_back(offer->ExchangeButton().CurrentText());
    EXPECT_THAT(prices, ElementsAre(EndsWith(" 250"), EndsWith(" 7")));
}

TEST_F(Shop, AVideoWatchedToTheEndPaysUntilThePurseIsFullAndThenItsOfferIsDimmedAndDead)
{
    OpenScreen();
    const Ref<ShopView> view = Me().Find<ShopView>();
    const auto alpha = [&] {
        return view->RvExchangeView->HostObject().GetComponentInChildren<CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(alpha(), 1);
    EXPECT_FALSE(view->RvNotAvailableContent->IsActive());

    const Ref<VideoCardView> card = StartVideo();
    // The video lasts about five seconds: nothing is paid after 4.9 s, and by 5.1 s the card has
    // gone and 100 has become 125.
    Me().Wait(4.9s);
    EXPECT_TRUE(card);
    EXPECT_EQ(Shopper().Balance(Coin), 100);
    Me().Wait(0.2s);
    EXPECT_FALSE(card);
    EXPECT_EQ(Shopper().Balance(Coin), 125);
    Shopper().WaitUntilServed();

    // The first of these lifts 125 to 150, which is the limit. The second meets a dead offer and
    // changes nothing.
    Buy(Coin);
    Buy(Coin);
    EXPECT_EQ(Shopper().Balance(Coin), 150);
    EXPECT_EQ(alpha(), 0.6f);
    EXPECT_THAT(view->RvNotAvailableContent->GetComponentInChildren<Label>()->Text(), HasSubstr("fewer than 150"));

    // Spending 50 brings the purse down to 100, so the offer lives again and the next video pays
    // up to 125.
    Buy(Hint);
    Buy(Coin);
    EXPECT_EQ(Shopper().Balance(Coin), 125);
}

TEST_F(Shop, AVideoClosedEarlyPaysNothingAndLeavesTheShopOpen)
{
    OpenWindow();
    // Closed by its button at once, then, the second time, by the back key just before the end.
    // The last wait runs past the full length, so a late payment would show.
    Me().Press(&StartVideo()->CloseButton->HostObject());
    Shopper().WaitUntilServed();
    StartVideo();
    Me().Wait(4.8s);
    Me().PressBack();
    Me().Wait(6s);

    EXPECT_EQ(Shopper().Balance(Coin), 100);
    EXPECT_TRUE(Windows().IsOpened<WindowShop>());
    EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
}

TEST_F(Shop, AVideoPaysOnceAlthoughTheShopAndItsSceneHaveGone)
{
    OpenWindow();
    const int& presented = Count<MessageRewardReceiveAnimation>();
    StartVideo();
    // Asks the launcher directly, as the video covers whatever could be pressed.
    Service<ILobbyLauncher>().EnterLobby();
    Me().Wait(12s);
    EXPECT_EQ(Shopper().Balance(Coin), 125);
    EXPECT_EQ(presented, 1);
    EXPECT_TRUE(Windows().AllClosedAndNotOpening());
}

TEST_F(Shop, AnEmptyBoosterOpensTheWindowWhoseVideoComesAndGoesWithTheNeed)
{
    // Makes 150 coins, at which no video is offered. The magnet costs 100, and with 50 left the
    // offer appears in the window that is already open.
    Service<IRewardReceiver>().Receive(Coins(50));
    OpenWindow();
    EXPECT_FALSE(Shopper().OfferOf(Coin));
    Buy(Magnet);
    EXPECT_TRUE(Shopper().OfferOf(Coin));
    EXPECT_THAT(Owned(), ElementsAre(50, 0, 1, 0));

    Me().PressBack();
    const int before = Searcher().ItemsLeft();
    PressBooster(Magnet);
    EXPECT_EQ(Searcher().ItemsLeft(), before - 3);
    EXPECT_THAT(Owned(), ElementsAre(50, 0, 0, 0));
}

TEST_F(Shop, TheGameMayEndDuringAVideoOrAPresentation)
{
    OpenScreen();
    StartVideo();
    // Cuts the video off before it pays. The second restart falls into the presentation of a hint
    // already paid for, so 100 - 50 = 50 coins and 3 + 1 = 4 hints remain.
    Start();
    OpenScreen();
    Shopper().Take(Hint);
    Me().Wait(1.5s);
    Start();
    EXPECT_THAT(Owned(), ElementsAre(50, 4, 2, 2));
}

TEST_F(Shop, EverythingCanBePlayedWithTheBoostersOnTheScreen)
{
    UnlockBoosters();
    Service<IRewardReceiver>().Receive(Boosters(Compass, -2));
    // Counted from here on, so the compasses taken away above are in neither figure.
    const int& purchases = Count<MessageSuccessPurchase>();
    const int& uses = Count<MessageBoosterApplied>();
    Playtest::Playthrough{Me()}.Run();
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(uses, 2);
}

// A player who taps faster than the game expects, with the parameter as the seed of the chance, so
// that a failing run can be repeated.
class HastyShopper : public Shop, public WithParamInterface<unsigned>
{
protected:
    /// Whatever a finger could be aimed at here, whether or not it is covered.
    std::vector<Vector2> Targets()
    {
        // The cog always goes in, so the list is never empty and a random index into it is valid.
        // It must exist, which holds while the player stays in the episode.
        std::vector<Vector2> targets{Me().CentreOf(Me().Find<ButtonSettings>()->HostObject())};
        for (const Ref<BoosterView>& booster : Me().FindAll<BoosterView>())
            targets.push_back(Me().CentreOf(booster->HostObject()));
        for (const Ref<BaseWindow>& window : Me().FindAll<BaseWindow>())
        {
            for (const Ref<Button>& button : window->HostObject().GetComponentsInChildren<Button>())
                targets.push_back(Me().CentreOf(button->HostObject()));
        }
        if (const Ref<VideoCardView> card = Me().Find<VideoCardView>())
            targets.push_back(Me().CentreOf(card->CloseButton->HostObject()));
        return targets;
    }
};

TEST_P(HastyShopper, LosesNothingGainsNothingAndIsNeverLockedOut)
{
    OpenWindow();
    const std::map<BoosterType, int> prices{{Hint, 50}, {Magnet, 100}, {Compass, 75}};
    // What the purse should hold, in the order of Owned. It is changed by messages and by hand
    // below, never read back from the purse.
    std::array<int, 4> due = Owned();
    int purchases = 0;
    CompositeDisposable listening;
    const auto listen = [&]<class T>(std::function<void(const T&)> book) {
        Service<IMessageBrokerService>().Receive<T>().Subscribe(book).AddTo(listening);
    };
    listen(std::function{[&](const MessageSuccessPurchase& purchase) {
        ++purchases;
        const auto* booster = dynamic_cast<const RewardBooster*>(purchase.Rewards.at(0).get());
        // A purchase without a booster is a watched video, worth 25 coins. A magnet takes 100 from
        // due[0] and adds one to due[2], so the values of BoosterType must run Hint, Magnet,
        // Compass from 0.
        due[0] += booster ? -prices.at(booster->BoosterType()) : 25;
        if (booster)
            ++due[1 + static_cast<int>(booster->BoosterType())];
    }});
    listen(std::function{[&](const MessageBoosterApplied& use) { --due[1 + static_cast<int>(use.BoosterType)]; }});
    const int& presented = Count<MessageRewardReceiveAnimation>();

    // Few enough magnets that the episode is never solved.
    Service<IRewardReceiver>().Receive(Coins(200));
    // A gift sends no purchase message, so it is booked by hand.
    due[0] += 200;
    Random chance{GetParam()};
    for (int step = 0; step < 700; ++step)
    {
        const std::vector<Vector2> targets = Targets();
        // Up to three fingers tap before the next frame, each with its own index, and may hit the
        // same target. The targets were gathered before the first tap.
        for (int finger = 0, fingers = chance.Next(4); finger < fingers; ++finger)
            Device().Input().Tap(targets[chance.Next(static_cast<int>(targets.size()))], finger);
        if (chance.Next(8) == 0)
            Device().Input().Back();
        // About one step in forty is long, which lets videos and presentations run on; the others
        // are a few frames, so taps fall in the middle of openings and closings.
        Me().Wait(SimulatedClock::FrameTime * (chance.Next(40) == 0 ? 320 : chance.Next(1, 8)));
        // Compared after each step and not just at the end, so the purse and its message must
        // change together and a failure names the step.
        ASSERT_EQ(Owned(), due) << "at step " << step;
    }

    // Lets a running video and any presentation finish, then closes a window that is still open.
    // The field must be free again afterwards.
    Me().Wait(12s);
    Me().PressBack();
    Me().Wait(1s);
    EXPECT_GT(purchases, 3);
    EXPECT_EQ(presented, purchases);
    EXPECT_TRUE(Searcher().IsFieldOpen());
    // The listeners hold references to locals and belong to the running game, so they go before
    // the restart. What is read after it comes from storage.
    listening.Dispose();
    Start();
    EXPECT_EQ(Owned(), due);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HastyShopper, Values(1, 2));
}
}
