/*
 * Tests a view that deals a list of rewards out to the slots below it and publishes a message when
 * a slot is tapped. The fixture builds a canvas with six slots and gathers the messages in Clicks.
 * Setup decides which slots are visible, so it comes before a tap; the tests then read the visible
 * slots through Shown or the gathered messages.
 */
#include "core/messages/MessageInstaller.h"
#include "data/views/AmountableRewardsView.h"
#include "data/views/RewardView.h"
#include "data/views/TextSpriteAssets.h"
#include "engine/di/SceneContainers.h"
#include "support/CanvasTest.h"

#include <fmt/core.h>

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;

RewardPtr Coins(int amount)
{
    return std::make_shared<RewardCurrency>(CurrencyType::Coin, amount);
}

RewardPtr Hints(int amount)
{
    // The amount comes first here, whereas RewardCurrency takes it second.
    return std::make_shared<RewardBooster>(amount, BoosterType::Hint);
}

// The slot starts inactive, so it appears only once a setup switches it on. The "?" stays in the
// label until an amount is written, and showsAmount decides whether the template itself hides the
// holder. fmt writes the bool as "true" or "false".
std::string Slot(std::string_view name, int x, std::string_view component, bool showsAmount = true)
{
    return fmt::format(R"(
        <Node name="{}" position="{} 0" size="100 100" active="false">
          <{} ImageIcon="Icon" AmountHolder="Holder" AmountText="Holder/Amount"/>
          <Node name="Icon"><Image/></Node>
          <Node name="Holder" active="{}"><Node name="Amount"><Label text="?"/></Node></Node>
        </Node>)",
                       name, x, component, showsAmount);
}

/// Its view has had no injection.
class AmountableRewardsViewTest : public CanvasTest
{
protected:
    AmountableRewardsViewTest()
    {
        Project.Resolve<IMessageBrokerService>()
            .Receive<MessageRewardViewClicked>()
            .Subscribe([this](const MessageRewardViewClicked& message) { Clicks.push_back(message); })
            .AddTo(Scope);
    }

    /// The slots that can be seen, each with its amount if that can be seen too.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        // The search passes over inactive nodes, both for slots and for labels. A hidden slot is
        // therefore missing from the list, and a slot with a hidden or absent amount gives its
        // name alone. The order is that of the canvas, not that of the rewards.
        for (const Ref<IRewardView>& slot : Root->GetComponentsInChildren<IRewardView>())
        {
            const Ref<Label> amount = slot->HostObject().GetComponentInChildren<Label>();
            shown.push_back(slot->HostObject().Name() + (amount ? " " + amount->Text() : ""));
        }
        return shown;
    }

    void Tap(std::string_view slot) { Finger.Tap(Hand::At(Root->Find(slot))); }

    // Members are initialised in this order and before the constructor body, so the broker is
    // bound when the constructor resolves it, and View is taken from a finished Root.
    Container& Project = Compose(TheEngine->Scenes(), {.Project = MessageInstaller::InstallBindings});
    const Ref<Node> Root = BuildCanvas(
        "<AmountableRewardsView/>" + Slot("Coin", -400, "CurrencyRewardView") +
        Slot("Hint", -200, R"(BoosterRewardView BoosterType="Hint")") +
        Slot("Magnet", 0, R"(BoosterRewardView BoosterType="Magnet")") +
        Slot("Item", 200, "CollectionItemRewardView", false) + Slot("NoAds", 400, "NoAdsRewardView") +
        R"(<Node name="Compass" position="0 200" size="100 100"><Image/><BoosterRewardView BoosterType="Compass"/></Node>)");
    const Ref<AmountableRewardsView> View = Root->GetComponent<AmountableRewardsView>();
    std::vector<MessageRewardViewClicked> Clicks;
};

TEST_F(AmountableRewardsViewTest, EachSlotShowsTheFirstRewardOfItsKindOrHides)
{
    // The null entry is skipped, and of the two coin rewards the first, 50, takes the slot.
    View->Setup({nullptr, Hints(2), Coins(50), Coins(7)}, false, false);
    EXPECT_THAT(Shown(), ElementsAre("Coin 50", "Hint 2"));

    View->Setup(
        {Coins(50), std::make_shared<RewardNoAds>(true), std::make_shared<RewardBooster>(3, BoosterType::Compass)},
        "x{0}");
    // The format turns 50 into "x50". NoAds keeps the "?" of its template, Compass has no label,
    // and Hint is hidden again because this list has no hints.
    EXPECT_THAT(Shown(), ElementsAre("Coin x50", "NoAds ?", "Compass"));

    View->Setup({}, false, false);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(AmountableRewardsViewTest, HiddenAmountsComeBackUnlessTheTemplateHidThem)
{
    const RewardList rewards{Coins(50), std::make_shared<RewardCollectionItem>("acorn"),
                             std::make_shared<RewardBooster>(3, BoosterType::Compass)};
    View->Setup(rewards, true, false);
    EXPECT_THAT(Shown(), ElementsAre("Coin", "Item", "Compass"));

    View->Setup(rewards, false, false);
    // The same rewards without hiding bring back the 50 of Coin, while the holder of Item was
    // inactive in the template and stays so.
    EXPECT_THAT(Shown(), ElementsAre("Coin 50", "Item", "Compass"));
}

TEST_F(AmountableRewardsViewTest, ClickIsPublishedOnceWithWhatTheLatestSetupPutInTheSlot)
{
    const RewardPtr coins = Coins(50);
    View->Setup({Coins(1)}, false, false);
    View->Setup({Hints(2), coins}, RewardDisplayType::Bundle, true, false);
    Tap("Coin");

    // Two setups must not leave two subscriptions behind, or one tap would be published twice. The
    // message carries the very reward object of the second setup, without the hints of the
    // neighbouring slot.
    ASSERT_EQ(Clicks.size(), 1u);
    EXPECT_THAT(Clicks[0].Rewards, ElementsAre(coins));
    EXPECT_EQ(Clicks[0].RectTransform.Get(), Root->Find("Coin/Icon")->Rectangle());
    EXPECT_EQ(Clicks[0].RewardDisplayType, RewardDisplayType::Bundle);

    // This removes the view but leaves the slots on the canvas, so the second tap still lands on
    // Coin and must publish nothing.
    View->DestroyImmediate();
    Tap("Coin");
    EXPECT_EQ(Clicks.size(), 1u);
}

TEST_F(AmountableRewardsViewTest, SlotWithoutRewardOrIconReportsNeither)
{
    Project.Inject(*Root);
    View->Setup({Coins(50)}, false, false);
    // The setup has hidden this slot for want of a compass reward, so it is switched on by hand to
    // be tapped. It also names no ImageIcon, which leaves the message without a rectangle.
    Root->Find("Compass")->SetActive(true);
    Tap("Compass");

    ASSERT_EQ(Clicks.size(), 1u);
    EXPECT_THAT(Clicks[0].Rewards, ElementsAre());
    EXPECT_FALSE(Clicks[0].RectTransform);
    EXPECT_EQ(Clicks[0].RewardDisplayType, RewardDisplayType::SingleWithAmount);
}

TEST_F(AmountableRewardsViewTest, ListenerMaySetItUpAgainDuringAClick)
{
    Project.Resolve<IMessageBrokerService>()
        .Receive<MessageRewardViewClicked>()
        .Subscribe([this] { View->Setup({Coins(2)}, false, false); })
        .AddTo(Scope);
    // The listener calls Setup while the click is still being delivered. That must not deliver the
    // click again, and the slot ends on the 2 of the inner setup.
    View->Setup({Coins(1)}, false, false);
    Tap("Coin");

    EXPECT_EQ(Clicks.size(), 1u);
    EXPECT_THAT(Shown(), ElementsAre("Coin 2"));
}

TEST(TextSpriteAssetsTest, OnlyTheCoinHasAGreyedIcon)
{
    EXPECT_EQ(TextSpriteAssets::DisabledIconFor(TextSpriteAssets::CoinIcon), TextSpriteAssets::CoinIconDisabled);
    EXPECT_EQ(TextSpriteAssets::DisabledIconFor(TextSpriteAssets::AdIcon), "");
}
}
}
