/*
 * Checks purchase offers paid with coins, a video or nothing, from the click to the goods
 * received. The fixture binds in-memory stocks and fake services into a container, and Offer joins
 * a new model to a view model from it. A click then moves coins and hints, which Owned reads back,
 * while Story collects the success message and the reward's callback in the order they arrive.
 * Saves, Ads and Clock let a test count save requests, end a video by hand and withhold the
 * server's time.
 */
#include "core/errors/Errors.h"
#include "core/messages/MessageInstaller.h"
#include "core/views/TextButtonView.h"
#include "data/views/TextSpriteAssets.h"
#include "engine/di/SceneContainers.h"
#include "support/EngineTest.h"
#include "support/Rewards.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"
#include "windows/purchases/Binder.h"
#include "windows/purchases/MessageSuccessPurchase.h"
#include "windows/purchases/PurchaseModelsInstaller.h"

namespace Vasker::Windows
{
namespace
{
using namespace testing;
using Result = PurchaseRequestResult;

struct Videos final : IRewardedAdService
{
    ReadOnlyReactiveProperty<bool> RewardedVideoReady() const override { return IsReady; }

    // Shows nothing and only keeps the reward callback, so the video ends when a test calls
    // Finish. Finish is empty until an offer has got as far as Show.
    void Show(Action rewardPlayer, const IRewardedAdReason& reason, Action) override
    {
        Reasons.push_back(reason.Id());
        Finish = std::move(rewardPlayer);
    }

    ReactiveProperty<bool> IsReady;
    std::vector<std::string> Reasons;
    Action Finish;
};

struct Time final : IServerTimeProvider
{
    Instant ServerTime() const override { return {}; }
    ReadOnlyReactiveProperty<bool> IsSynced() const override { return Synced; }
    Task<Instant> GetServerTime(CancellationToken) override { co_return ServerTime(); }
    Task<> ForceSync(CancellationToken) override { co_return; }

    // Independent of ServerTime, which gives the same default instant whether or not this is set.
    ReactiveProperty<bool> Synced{true};
};

class PurchaseTest : public EngineTest
{
protected:
    PurchaseTest()
    {
        Services.BindInstance<IUserDataProvider<ValuableStorage<CurrencyType>>>(Currencies);
        Services.BindInstance<IUserDataProvider<ValuableStorage<BoosterType>>>(BoosterStock);
        Services.BindInstance<ISaveTriggerProvider>(Saves);
        Services.BindInstance<IRewardedAdService>(Ads);
        Services.BindInstance<IServerTimeProvider>(Clock);
        // Every test starts with 99 coins, one short of the price of 100 used below, and with no
        // hints.
        BindSheet<ValuablesSheetData>(Services, R"({"start": {"ID": "start", "initialAmounts": [
            {"CurrencyType": "Coin", "Value": 99}, {"BoosterType": "Hint", "Value": 0}]}})");
        Services.Bind<RewardReceiver, IRewardReceiver>().Eager();
        MessageInstaller::InstallBindings(Services);
        PurchaseModelsInstaller::InstallBindings(Services);
        Services.Initialize();
        // Drops the requests counted during setup, so that a later Take sees only those of the
        // test.
        Saves.Take();

        // Needs at least one reward in the message, since at(0) throws on an empty list.
        Services.Resolve<IMessageBrokerService>()
            .Receive<MessageSuccessPurchase>()
            .Subscribe([this](const MessageSuccessPurchase& purchase) { Story += purchase.Rewards.at(0)->ToString(); })
            .AddTo(Scope);
    }

    /// Of two hints.
    std::shared_ptr<PurchaseViewModel> Offer(PurchasePayment payment, PurchaseInteractionBehavior::Options options = {})
    {
        const auto reward = PurchaseReward::Create([this] { Story += " done"; }, AmountRewardsOf({TwoHints}));
        // Model is replaced by each call and so belongs to the latest offer only.
        Model = std::make_shared<PurchaseModel>(std::move(payment), reward, std::move(options));
        const auto viewModel = Services.ResolveShared<PurchaseViewModel>();
        BindViewModel(Model, *viewModel);
        return viewModel;
    }

    static PurchasePayment Price(int coins)
    {
        // The view model puts the icon in place of {0}: a price of 100 gives "{0}100", shown as
        // the coin icon followed by 100.
        return PurchasePayment::CreateForCurrency({CurrencyType::Coin, coins}, "{0}" + std::to_string(coins));
    }

    static PurchasePayment Video()
    {
        return PurchasePayment::CreateForAd(RewardedAdContextOrvane::retry, {}, "{0} Go");
    }

    static Result Click(PurchaseViewModel& offer)
    {
        offer.ButtonViewModel.OnClick();
        // Read straight after the click, so for a video it tells that the showing has begun, not
        // that the reward was given.
        return offer.OnPurchaseRequestResult().Value();
    }

    static bool CanPress(const PurchaseViewModel& offer) { return offer.ButtonViewModel.IsInteractable().Value(); }
    void Earn(int coins) { Currencies.Data()->ChangeAmount(CurrencyType::Coin, coins); }

    /// Coins and hints.
    std::pair<int, int> Owned() const
    {
        return {Currencies.Data()->GetAmount(CurrencyType::Coin), BoosterStock.Data()->GetAmount(BoosterType::Hint)};
    }

    const RewardPtr TwoHints = Boosters(BoosterType::Hint, 2);
    // Fixes the order too: the success message comes before the reward's own callback. It is built
    // from TwoHints, which must therefore be declared first.
    const std::string OnePurchase = TwoHints->ToString() + " done";
    UnsavedModel<ValuableStorage<CurrencyType>> Currencies;
    UnsavedModel<ValuableStorage<BoosterType>> BoosterStock;
    SaveRequestCounter Saves;
    Videos Ads;
    Time Clock;
    // Declared after the stocks and fakes bound into it, so it is destroyed before them.
    Container Services;
    std::shared_ptr<PurchaseModel> Model;
    std::string Story;
};

TEST_F(PurchaseTest, ACoinOfferFollowsTheBalanceAndPaysOnce)
{
    const auto offer = Offer(Price(100));
    EXPECT_EQ(offer->PurchaseLabelViewModel.Text.Value(), std::string{TextSpriteAssets::CoinIcon} + "100");
    EXPECT_FALSE(CanPress(*offer));
    EXPECT_EQ(Click(*offer), Result::None);
    EXPECT_EQ(Saves.Take(), 0);

    // The hundredth coin enables the button without a new binding. The first click takes all 100,
    // so the second finds nothing to pay with and reports None.
    Earn(1);
    EXPECT_TRUE(CanPress(*offer));
    EXPECT_EQ(Click(*offer), Result::Currency);
    EXPECT_EQ(Click(*offer), Result::None);
    EXPECT_THAT(Owned(), Pair(0, 2));
    EXPECT_EQ(Story, OnePurchase);
    EXPECT_GT(Saves.Take(), 0);
    EXPECT_FALSE(CanPress(*offer));
}

TEST_F(PurchaseTest, ADisposedOrDisabledOfferNoLongerFollowsTheBalance)
{
    const auto disposed = Offer(Price(100));
    // Affordable from the start with 99 coins, so only the forced disabling can keep it
    // unpressable. The 50 coins earned below would pay for either offer, and neither may react to
    // the change.
    const auto disabled = Offer(Price(1));
    disposed->Dispose();
    disabled->ForceDisableInteraction();
    Earn(50);
    EXPECT_FALSE(CanPress(*disposed));
    EXPECT_FALSE(CanPress(*disabled));
}

TEST_F(PurchaseTest, AnExchangeThatFailsReportsNone)
{
    const auto offer = Offer(Price(100));
    // Goes to the strategy directly, past the disabled button, to show that the exchange itself
    // refuses 100 coins from a balance of 99.
    EXPECT_EQ(Services.Resolve<IPurchaseStrategyFactory>().Create(*offer, *Model)->PurchaseRequest(), Result::None);
    EXPECT_THAT(Owned(), Pair(99, 0));
    EXPECT_EQ(Story, "");
}

TEST_F(PurchaseTest, AFailingWatcherOfTheBalanceDoesNotCostWhatWasPaidFor)
{
    const auto offer = Offer(Price(90));
    const auto balance = Currencies.Data()->GetReactiveProperty(CurrencyType::Coin);
    // This watcher throws while the price is being taken. The hints must still be granted, leaving
    // 99 - 90 = 9 coins, and the error is reported aside instead of leaving the click.
    balance.Changes().Subscribe([] { throw std::runtime_error{"Broken counter"}; }).AddTo(Scope);
    EXPECT_EQ(Click(*offer), Result::Currency);
    EXPECT_THAT(Owned(), Pair(9, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken counter"));
}

TEST_F(PurchaseTest, AnExchangeIsAnnouncedOnceHoweverMuchItGrants)
{
    auto& exchange = Services.Resolve<ICurrencyExchangeService>();
    std::vector<std::pair<int, std::size_t>> announced;
    exchange.OnSuccessExchange()
        .Subscribe(
            [&](const CompletedExchange& done) { announced.emplace_back(done.Spend.Value(), done.Receive.size()); })
        .AddTo(Scope);

    // 99 coins buy 2 at 40 each, rounded down. A price of 0 gives 0 and is not divided by.
    EXPECT_EQ(exchange.MaxCountOfValuableWithPrice({CurrencyType::Coin, 40}), 2);
    EXPECT_EQ(exchange.MaxCountOfValuableWithPrice({CurrencyType::Coin, 0}), 0);
    // Two rewards in one exchange make one announcement with a count of 2. The balance goes from
    // 99 to 59 and then to 9, so the last exchange, at 10, does nothing and is not announced.
    // Three grants of two hints make 6.
    EXPECT_TRUE(exchange.TryExchange({CurrencyType::Coin, 40}, {TwoHints, TwoHints}));
    exchange.Exchange({CurrencyType::Coin, 50}, TwoHints);
    exchange.Exchange({CurrencyType::Coin, 10}, TwoHints);
    EXPECT_THAT(announced, ElementsAre(Pair(40, 2), Pair(50, 1)));
    EXPECT_THAT(Owned(), Pair(9, 6));
}

TEST_F(PurchaseTest, AVideoOfferFollowsTheVideosAndPaysAtItsEndEvenWhenTheOfferHasGone)
{
    auto offer = Offer(Video());
    EXPECT_EQ(offer->PurchaseLabelViewModel.Text.Value(), std::string{TextSpriteAssets::AdIcon} + " Go");
    EXPECT_FALSE(CanPress(*offer));
    EXPECT_EQ(Click(*offer), Result::None);

    Ads.IsReady.Set(true);
    EXPECT_TRUE(CanPress(*offer));
    EXPECT_EQ(Click(*offer), Result::Ad);
    EXPECT_THAT(Ads.Reasons, ElementsAre("retry_complex_reward"));
    EXPECT_THAT(Owned(), Pair(99, 0));

    // With the offer and the model released by the test, the callback kept in Finish must still be
    // able to grant the hints and announce the purchase.
    offer.reset();
    Model.reset();
    Ads.Finish();
    EXPECT_THAT(Owned(), Pair(99, 2));
    EXPECT_EQ(Story, OnePurchase);
}

TEST_F(PurchaseTest, WithoutTheServersTimeOnlyAnOfferThatAsksForItShowsNoVideo)
{
    Ads.IsReady.Set(true);
    // The video is ready in both cases; only the offer with IsCheckInternetStatus minds the
    // missing time, and it never reaches Show.
    Clock.Synced.Set(false);
    EXPECT_EQ(Click(*Offer(Video(), {.IsCheckInternetStatus = true})), Result::None);
    EXPECT_THAT(Ads.Reasons, IsEmpty());
    EXPECT_EQ(Click(*Offer(Video())), Result::Ad);
}

TEST_F(PurchaseTest, AFreeOfferGrantsAtEachRequestAndOneWithoutAPaymentIsAMistake)
{
    const auto offer = Offer(PurchasePayment::CreateForFree("Take{0}"));
    // Setting the same model again must not make it listen twice: the click and the direct request
    // grant two hints each, 4 in all.
    offer->SetModel(Model);
    EXPECT_EQ(offer->PurchaseLabelViewModel.Text.Value(), "Take");
    EXPECT_EQ(Click(*offer), Result::Free);
    Model->PurchaseRequest();
    EXPECT_THAT(Owned(), Pair(99, 4));
    EXPECT_EQ(Story, OnePurchase + OnePurchase);

    // An empty payment matches no way of paying, and the request throws to its caller where an
    // unaffordable one reports None.
    Model->Payment.Set({});
    EXPECT_THROW(offer->PurchaseRequest(), ArgumentOutOfRange);
}

TEST_F(PurchaseTest, TheArgumentsOfACaptionBeginWithOneIcon)
{
    const auto offer = Offer(Price(5));
    const std::string coin{TextSpriteAssets::CoinIcon};
    const std::string grey{TextSpriteAssets::CoinIconDisabled};
    // An icon is put in front only if the arguments do not begin with one already. The disabled
    // icon counts as well, so it is kept and no second icon is added.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{}, {coin}}, {{"5"}, {coin, "5"}}, {{coin, "5"}, {coin, "5"}}, {{grey}, {grey}}};
    for (const auto& [given, kept] : cases)
    {
        offer->SetArgumentsToLocalizationText(given);
        EXPECT_EQ(offer->PurchaseLabelViewModel.LocalizationArgs, kept);
    }
}

TEST_F(PurchaseTest, ABoundButtonTakesTheCustomLookWhileItCannotBePressed)
{
    Pixels dot{{1, 1}};
    dot.Bytes.resize(dot.TotalBytes());
    const auto atlas = std::make_shared<Texture>(dot);
    const SpriteLayout layout{.Region = {{}, {1, 1}}, .Size = {1, 1}};
    // Both sprites are registered before the markup is read, because the Image refers to "green"
    // by name.
    const Ref<Sprite> green = AddAsset(std::make_unique<Sprite>("green", atlas, layout));
    const Ref<Sprite> gray = AddAsset(std::make_unique<Sprite>("gray", atlas, layout));
    const auto root = Read(R"(<Node><Image sprite="green"/><Button/><TextButtonView textContent="Caption"/>
                              <Node name="Caption"><Label color="#ff0000"/></Node></Node>)");
    TextButtonView& button = *root->GetComponent<TextButtonView>();
    const auto offer = Offer(Price(100));
    BindView(*offer, button);
    // The offer is one coin short at this point, so the custom look has to apply at once, without
    // waiting for the balance to change.
    offer->SetCustomInteractableBehaviour(SpritesCustomInteractableData{gray, Color{0, 0, 1}});

    const auto look = [&] {
        return std::tuple{button.Button()->IsInteractable(), button.Sprite(), button.CurrentColor(),
                          button.CurrentText()};
    };
    EXPECT_THAT(look(),
                FieldsAre(false, gray, Color{0, 0, 1}, std::string{TextSpriteAssets::CoinIconDisabled} + "100"));
    // Once the offer can be paid for, the sprite and the colour from the markup come back, so the
    // button must have remembered them before the custom look replaced them.
    Earn(1);
    EXPECT_THAT(look(), FieldsAre(true, green, Color{1, 0, 0}, std::string{TextSpriteAssets::CoinIcon} + "100"));

    // IsDisableView hides the whole node that holds the bound view, rather than only making the
    // button unpressable.
    PurchaseInteractionBehavior{{.IsDisableView = true}}.DisableAdsAccessModeInitBehavior(*offer);
    EXPECT_FALSE(root->IsActive());
}
}
}
