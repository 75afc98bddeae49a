#include "data/progress/SearchedItemUserModel.h"
#include "engine/async/Waits.h"
#include "episode/finish/EpisodeFinish.h"
#include "episode/finish/EpisodeStartAndFinishInstaller.h"
#include "episode/finish/WindowLevelComplete.h"
#include "episode/start/IEpisodeStartFeatureLauncher.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"
#include "support/WindowsTest.h"
#include "windows/gift/GiftInstaller.h"
#include "windows/gift/WindowGift.h"

namespace Vasker::Episode
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// The amounts differ from row to row, so a noted amount tells which row was paid. The chapter row
// holds two rewards, which the gift with two places needs.
constexpr const char* RewardRows = R"({
    "reward_narrative_episode_finish": {"rewards": [{"CurrencyType": "Coin", "Value": 30}]},
    "reward_standard_episode_finish": {"rewards": [{"CurrencyType": "Coin", "Value": 20}]},
    "reward_chapter_finish": {"rewards": [{"CurrencyType": "Coin", "Value": 80}, {"CurrencyType": "Coin", "Value": 5}]}})";

/// An episode of one item.
struct OneItemEpisode final : IEpisodeModel
{
    OneItemEpisode(const std::string& season, int number)
        : Settings{std::make_shared<EpisodeSettingsClassic>(season, number, EpisodeType::Narrative, 1, number)}
    {
        SetFound(0);
    }

    // There is one item in all, so a count of 1 makes the episode solved and 0 leaves it open.
    void SetFound(int count) { Counts.Set("key", Progress{1, count}); }

    const SharedEpisodeSettings& EpisodeSettings() const override { return Settings; }
    std::span<const std::shared_ptr<ISearchedItemModel>> ItemModelsIncludingInProducers() const override
    {
        // The span points at the member itself and is valid only while this episode lives.
        return {&Item, 1};
    }
    // Throws so that a finish that reaches for the saved episode shows up as an error.
    IEpisodeUserModel& EpisodeUserModel() const override { throw std::logic_error{"It is not saved"}; }
    ItemProgresses Progresses() const override { return Counts; }
    void Initialize() override {}
    void Dispose() override {}

    SharedEpisodeSettings Settings;
    std::shared_ptr<ISearchedItemModel> Item = std::make_shared<SearchedItemUserModel>("key", 0);
    ReactiveDictionary<std::string, Progress> Counts;
};

/// Takes a second, and then ends as its name says.
struct Feature final : IEpisodeStartFeatureLauncher
{
    Feature(int order, std::string name, Lines& calls) : Place{order}, Name{std::move(name)}, Calls{calls} {}

    int Order() const override { return Place; }

    Task<> InitializeOnEpisodeStart(SharedEpisodeModel, CancellationToken token) override
    {
        // Noted before the wait, so Started lists the features that have begun, including those
        // that fail, are cancelled or never get to their end.
        Calls.push_back(Name);
        co_await Delay(1s, token);
        if (Name == "fails")
            throw std::runtime_error{"no splash"};
        if (Name == "cancels")
            throw OperationCanceled{};
    }

    int Place;
    std::string Name;
    Lines& Calls;
};

/// Everything beyond the finish. It notes what is asked of it.
struct Surroundings final : IRewardReceiver,
                            ICollectionsReceiver,
                            ICollectionItemsSpriteProvider,
                            IEpisodeLauncher,
                            ILobbyLauncher,
                            IDialogueGameSceneLauncher,
                            IEpisodeCompletionPlayable
{
    // Rewards must come one at a time through the other overload; a whole list fails the test.
    void Receive(RewardList) override { FAIL(); }

    void Receive(const RewardPtr& reward) override
    {
        // Noted before the throw, so a test can still see that the reward was handed over.
        Calls.push_back(fmt::format("{} coins", dynamic_cast<const AReward&>(*reward).Value()));
        if (WatchersFail)
            throw std::runtime_error{"a watcher failed"};
    }

    Task<> TryPlayChapterFinishDialogue(SharedEpisodeSettings) override
    {
        // The note comes after the wait. If the caller did not await the dialogue, "lobby" would
        // stand before "dialogue" in Calls.
        co_await Delay(0.1s);
        Calls.push_back("dialogue");
    }

    void ReceiveFoundItem(std::string_view itemID) override { Calls.push_back(fmt::format("item '{}'", itemID)); }
    // Only "cup" has a picture. Other items, such as "pot" of episode 3, get null and stand for
    // unknown ones.
    Ref<Sprite> GetSprite(std::string_view itemID) const override { return itemID == "cup" ? Cup : nullptr; }
    // Leading on must stay within the scene, so loading a season in a new one fails the test.
    void LaunchSeason(GameModeType, const std::string&) override { FAIL(); }
    void LaunchSeasonInSameScene(GameModeType, const std::string& season) override
    {
        Calls.push_back("on in " + season);
    }
    void EnterLobby(LobbyScenePayload) override { Calls.push_back("lobby"); }
    ReadOnlyReactiveProperty<bool> PlayableCompleted() const override { return HasPlayed; }

    Lines Calls;
    Ref<Sprite> Cup;
    // True from the start, so the finish has nothing to wait for unless a test sets it to false
    // before solving.
    ReactiveProperty<bool> HasPlayed{true};
    bool WatchersFail = false;
};

// Carries no data and is local to this test, so the code that handles the skip button can't refer
// to this type itself.
struct ButtonSkipLevel
{
};

// Supplies the files, the tables and the recorders, and steps that bring a test to a certain point
// of the finish. Nothing is bound in the constructor; StartGame does that, with the members at the
// bottom as instances, so they have to outlive the scene.
class FinishTest : public WindowsTest
{
protected:
    FinishTest()
    {
        Write("game/harbour_preview_circle.svg", Square());
        Write("game/GiftsPrefabsHolder.xml", R"(<GiftsPrefabsHolder>
            <prefabsDataList rewardID="gift_yellow" prefab="@Yellow" prefabGiftBox="@Yellow"/>
            <prefabsDataList rewardID="gift_red" prefab="@Red" prefabGiftBox="@Red"/></GiftsPrefabsHolder>)");
        Write("game/Red.xml", R"(<Node name="Red" template="Yellow"/>)");
        // Burst needs both the Open trigger and a Reward(Int) of 2, so the box bursts only if the
        // window has told it the number of rewards. Red takes all of this over from Yellow as its
        // template.
        Write("game/Yellow.xml", R"xml(<Node name="Yellow">
            <Animator triggers="Appearance;Open" integers="Reward(Int)">
              <State name="Drop" length="0.5"/><State name="Burst" length="0.5"/>
              <Transition to="Drop" trigger="Appearance"/><Transition to="Burst" trigger="Open" integer="Reward(Int)" equals="2"/>
            </Animator>
            <Node name="RewardOff" size="9 9" active="false"/><Node name="Reward1" size="9 9"/><Node name="Reward2" size="9 9"/></Node>)xml");
        Write("windows/Slots.xml", R"(<Node name="Slots"><AmountableRewardsView/>
            <Node name="Coin"><Label/><CurrencyRewardView AmountText="."/></Node></Node>)");
        // Next and End are separate buttons: the first leads to the next episode, the second ends
        // the chapter.
        Write("windows/WindowGift.xml", R"(<Node name="Gift" inset="0">
            <WindowGift amountableRewardsViewPrefab="@Slots" rewardRibbon="Ribbon" giftBoxPoint="Point" locationHolder="Location"
                        locationSprite="Location" buttonEndChapter="End" buttonNextEpisode="Next"/>
            <Node name="Ribbon"><CanvasGroup/></Node><Node name="Point"/><Node name="Location"><CanvasGroup/><Image/></Node>
            <Node name="End" size="300 300"><Image/><Button/></Node><Node name="Next" size="300 300"><Image/><Button/></Node></Node>)");
        // The user can't close this window with the back button; the way on is Next.
        Write("windows/WindowLevelComplete.xml", R"(<Node name="Complete" inset="0">
            <WindowLevelComplete closableFromUser="false" ButtonNext="Next" ChapterText="Chapter" WindowLabelText="Title"
                                 GiftPoint="Point" CollectionItemRewardView="Item"/>
            <Node name="Chapter"><Label/></Node><Node name="Title"><Label/></Node><Node name="Point"/>
            <Node name="Item"><Image/><CollectionItemRewardView ImageIcon="."/></Node>
            <Node name="Next" size="300 300"><Image/><Button/><TextButtonView/></Node></Node>)");
    }

    /// The scene's services use the members below.
    ~FinishTest() override { LeaveScene(); }

    // Other reward rows can be passed in, such as an empty table. Cup is null until this has run.
    void StartGame(const char* rewardRows = RewardRows)
    {
        Start([this, rewardRows](Container& scene) {
            BindTables(scene, rewardRows);
            scene
                .BindInstance<Surroundings, IRewardReceiver, ICollectionsReceiver, ICollectionItemsSpriteProvider,
                              IEpisodeLauncher, ILobbyLauncher, IDialogueGameSceneLauncher, IEpisodeCompletionPlayable>(
                    Outside);
            scene.BindInstance<IUserDataProvider<GameProgressUserModel>>(Saved);
            scene.BindInstance<ISaveTriggerProvider>(Saves);
            for (Feature& feature : Features)
                scene.BindInstance<IEpisodeStartFeatureLauncher>(feature);
            GiftInstaller::InstallBindings(scene);
            EpisodeStartAndFinishInstaller::InstallBindings(scene);
        });
        Service<IAssetsProvider>().LoadAsset(GameAssets, {"GiftsPrefabsHolder", AssetType::DataAsset});
        Service<IAssetsProvider>().LoadAsset(GameAssets, {"harbour_preview_circle", AssetType::Sprite});
        Outside.Cup = AddSolidSprite("cup", "#fff");
    }

    static void BindTables(Container& scene, const char* rewardRows)
    {
        // Market has three episodes: the first without a collection item, the second with a known
        // one, the third with one that has no picture. Two completed episodes unlock the next
        // chapter, which is harbour after market; woods, after harbour, is marked as not ready.
        BindSheet<InGameRewardsSheetData>(scene, rewardRows);
        BindSheet<EpisodeData>(scene, R"({
            "1": {"Season": "market", "EpisodeNumber": 1},
            "2": {"Season": "market", "EpisodeNumber": 2, "CollectionItem": "cup"},
            "3": {"Season": "market", "EpisodeNumber": 3, "CollectionItem": "pot"}})");
        BindSheet<SeasonClassicData>(scene, R"({
            "market": {"ID": "market", "Localization": "Market Lane", "CompletedEpisodesToUnlockNext": 2},
            "harbour": {"ID": "harbour", "Localization": "Harbour", "CompletedEpisodesToUnlockNext": 2},
            "woods": {"ID": "woods", "Localization": "Woods", "Status": "NotReady", "CompletedEpisodesToUnlockNext": 2}})");
        scene.Bind<EpisodeDataProvider, IEpisodeDataProvider, IEpisodesCountProvider>();
        scene.Bind<SeasonCollection<SeasonClassicData>, ISeasonsCollection<SeasonClassicData>>();
        scene.Bind<SeasonsCollectionsProvider, ISeasonsCollectionsProvider>();
    }

    template <class T>
    void Publish(const T& message)
    {
        Service<IMessageBrokerService>().Publish(message);
    }

    std::shared_ptr<OneItemEpisode> Solve(int number, const std::string& season = "market")
    {
        const auto episode = std::make_shared<OneItemEpisode>(season, number);
        // Set before the message, because the receivers find the episode already solved. The
        // episode is returned so that a test can publish it again.
        episode->SetFound(1);
        Publish(MessageEpisodeSolved{episode});
        return episode;
    }

    /// Until the box starts to fall.
    void ReachGift(int number)
    {
        Solve(number);
        // Covers the second of waiting before the level-complete window and its opening, so that
        // Next can be tapped. The rewards were noted during the solve, and clearing them leaves
        // Calls to what the gift does.
        RunFor(1.6s);
        Outside.Calls.clear();
        Tap("Next");
        RunFor(0.8s);
    }

    void LeaveScene() { OpenScene("<Scene/>", "Lobby"); }
    // Counts for the market season only, whatever season a test has solved.
    int SavedEpisode() const { return Saved.Data()->GetCurrentLevelInSeason(GameModeType::Classic, "market"); }
    // Searches the topmost window, so the same path means different nodes over time: "Next" is
    // first the button of the level-complete window and later that of the gift.
    Ref<Node> Part(std::string_view path) const { return Windows().TopmostWindow()->HostObject().Find(path); }
    std::string TextOf(std::string_view path) const { return Part(path)->GetComponent<Label>()->Text(); }

    Surroundings Outside;
    UnsavedModel<GameProgressUserModel> Saved;
    SaveRequestCounter Saves;
    IAssetsHolder GameAssets;
    Lines Started;
    // Bound out of order on purpose: the orders are 1, 0, -1 and 0. "cancels" and "third" share
    // order 0 and must run as they were bound. Started is declared before them, so the reference
    // they hold stays good.
    Feature Features[4]{{1, "last", Started}, {0, "cancels", Started}, {-1, "fails", Started}, {0, "third", Started}};
};

TEST_F(FinishTest, StartFeaturesRunInOrderWhateverBecomesOfThemUntilTheSceneGoes)
{
    StartGame();
    Publish(MessageEpisodeStarted{std::make_shared<OneItemEpisode>("market", 1)});
    // Each feature takes a second and they run one after another: "fails" begins at 0, "cancels"
    // at 1, "third" at 2 and "last" at 3 seconds. After 1.5 seconds two have begun.
    RunFor(1.5s);
    EXPECT_THAT(Started, ElementsAre("fails", "cancels"));
    RunFor(3s);
    EXPECT_THAT(std::exchange(Started, {}), ElementsAre("fails", "cancels", "third", "last"));
    // One error for four features: the failure is reported, the cancellation is not.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no splash")));

    Publish(MessageEpisodeStarted{std::make_shared<OneItemEpisode>("market", 2)});
    // The scene goes while the first feature is still waiting, so none of the other three may
    // begin in the five seconds after.
    LeaveScene();
    RunFor(5s);
    EXPECT_THAT(Started, ElementsAre("fails"));
}

TEST_F(FinishTest, AnEpisodeThatStartsSolvedFinishesWithoutItsStartFeatures)
{
    StartGame();
    // Solve runs first and publishes its own message, so the start is announced for an episode
    // that is solved already.
    Publish(MessageEpisodeStarted{Solve(1)});
    RunFor(2s);
    EXPECT_THAT(Started, IsEmpty());
    EXPECT_TRUE(Windows().IsOpened<WindowLevelComplete>());
}

TEST_F(FinishTest, TheSkipButtonAloneFindsTheItems)
{
    StartGame();
    // Pressed before any episode has started, so it must neither fail nor be kept for the episode
    // that starts next.
    Publish(MessageActionButton::Create(ButtonSkipLevel{}));
    const auto episode = std::make_shared<OneItemEpisode>("market", 1);
    Publish(MessageEpisodeStarted{episode});
    // A press that comes from something other than the skip button must leave the item alone.
    Publish(MessageActionButton::Create(Outside));
    EXPECT_FALSE(episode->Item->IsSearchedItemFound().Value());
    Publish(MessageActionButton::Create(ButtonSkipLevel{}));
    EXPECT_TRUE(episode->Item->IsSearchedItemFound().Value());
}

TEST_F(FinishTest, EachEpisodeIsCompletedAndPaidOnceWithinTheSolve)
{
    StartGame();
    const auto note = [&](const MessageEpisodeSolvedAndSeasonProgressUpdated& message) {
        // Take also resets the counter, so "1 save" means one request since the last episode. It
        // is asked while the message is delivered, so the save must have been requested by then.
        Outside.Calls.push_back(fmt::format("now {}, {} save", message.NewEpisodeNumberInSeason, Saves.Take()));
    };
    Service<IMessageBrokerService>().Receive<MessageEpisodeSolvedAndSeasonProgressUpdated>().Subscribe(note).AddTo(
        Scope);

    // Rewards come first, then the item, then the message with the new number. Episode 3 is the
    // last of market and earns the chapter row with its two rewards. Episode 4 is not in the
    // table: it earns the standard row and no item.
    const Lines expected[]{{"30 coins", "item ''", "now 2, 1 save"},
                           {"30 coins", "item 'cup'", "now 3, 1 save"},
                           {"80 coins", "5 coins", "item 'pot'", "now 4, 1 save"},
                           {"20 coins", "now 5, 1 save"}};
    for (const Lines& calls : expected)
    {
        // Solve publishes the message and this line publishes it again for the same episode; the
        // second one must add no line. No frame runs in between, so all of it has to happen inside
        // the publish.
        Publish(MessageEpisodeSolved{Solve(SavedEpisode())});
        EXPECT_EQ(std::exchange(Outside.Calls, {}), calls);
    }
}

TEST_F(FinishTest, AMissingRewardRowChangesNothing)
{
    StartGame("{}");
    Solve(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reward_narrative_episode_finish")));
    // Progress stays at 1: an episode that can't be paid is not completed either.
    EXPECT_EQ(SavedEpisode(), 1);
    ExpectIdle();
}

TEST_F(FinishTest, AFailingWatcherCostsNeitherARewardNorTheWindow)
{
    StartGame();
    Outside.WatchersFail = true;
    Solve(3);
    RunFor(2s);
    // One error for each of the two coin rewards. The first failure keeps back neither the second
    // reward nor the item.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(Outside.Calls, ElementsAre("80 coins", "5 coins", "item 'pot'"));
    EXPECT_TRUE(Windows().IsOpened<WindowLevelComplete>());
}

TEST_F(FinishTest, TheWindowComesASecondAfterThePlayablesAndShowsTheEpisode)
{
    StartGame();
    Outside.HasPlayed.Set(false);
    Solve(2);
    // The three seconds before this must not count towards the wait: the window is due one second
    // after the playables are done, however long ago the solve was.
    RunFor(3s);
    Outside.HasPlayed.Set(true);
    RunFor(1s);
    // Just before the window is due, input is locked already, so the player can't touch the field
    // in the gap.
    EXPECT_TRUE(IsTouchLocked());
    EXPECT_THAT(Shown(), IsEmpty());
    RunFrames(2);
    EXPECT_EQ(TextOf("Title"), "Episode 2 completed!");
    EXPECT_EQ(TextOf("Chapter"), "Chapter 1:\n\"Market Lane\"");
    // An ordinary episode shows the yellow gift; episode 3, which ends the chapter, shows the red
    // one below.
    EXPECT_TRUE(Part("Point/Yellow"));
    EXPECT_TRUE(Part("Item")->IsActive());
    EXPECT_EQ(Part("Item")->GetComponent<Image>()->CurrentSprite(), Outside.Cup);

    // Its item is unknown.
    Solve(3);
    RunFor(2s);
    EXPECT_TRUE(Part("Point/Red"));
    EXPECT_FALSE(Part("Item")->IsActive());
}

TEST_F(FinishTest, TheGiftOffersItsButtonLastAndLeadsOutOfTheChapter)
{
    StartGame();
    const auto note = [&](const MessagePlacement& message) { Outside.Calls.emplace_back(message.Placement()); };
    Service<IMessageBrokerService>().Receive<MessagePlacement>().Subscribe(note).AddTo(Scope);
    ReachGift(3);
    EXPECT_EQ(TextOf("Point/Red/Reward1/Slots/Coin"), "80");
    EXPECT_EQ(TextOf("Point/Red/Reward2/Slots/Coin"), "5");
    // The ribbon stays hidden until the box is opened, and so far nothing has been announced or
    // launched.
    EXPECT_EQ(Part("Ribbon")->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_THAT(Outside.Calls, IsEmpty());

    // Time for the box to land and for the button to be offered.
    RunFor(1.8s);
    Tap("End");
    EXPECT_EQ(Part("Point/Red")->GetComponent<Animator>()->CurrentState().Name, "Burst");
    EXPECT_EQ(Part("Ribbon")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(Part("End")->IsActive());

    RunFor(0.6s);
    // At the end of a chapter only End comes back; the way to a next episode is not offered.
    EXPECT_FALSE(Part("Next")->IsActive());
    // The first tap opened the gift, this one leaves it. The dialogue takes 0.1 seconds and has to
    // end before the lobby is entered.
    Tap("End");
    RunFor(0.5s);
    EXPECT_THAT(Outside.Calls, ElementsAre("msg_gift_open", "dialogue", "lobby"));
    ExpectIdle();
}

TEST_F(FinishTest, TheGiftPresentsAChapterOnlyWhenThisEpisodeUnlocksOneThatIsReady)
{
    StartGame();
    // Market 1 is one of the two episodes needed, market 2 reaches the number, and market 4 is
    // past it. Harbour 2 reaches it too, but woods is not ready, and after woods there is no
    // chapter. Market 3 is left out because it leads to the lobby.
    const std::tuple<std::string, int, bool> cases[]{
        {"market", 1, false}, {"market", 2, true}, {"market", 4, false}, {"harbour", 2, false}, {"woods", 2, false}};
    for (const auto& [season, number, isUnlocked] : cases)
    {
        SCOPED_TRACE(fmt::format("{} {}", season, number));
        Solve(number, season);
        RunFor(1.6s);
        Tap("Next");
        RunFor(4s);
        EXPECT_EQ(Part("Location")->IsActive(), isUnlocked);
        EXPECT_EQ(static_cast<bool>(Part("Location")->GetComponent<Image>()->CurrentSprite()), isUnlocked);
        EXPECT_FLOAT_EQ(Part("Location")->LocalScale().x, isUnlocked ? 1.2f : 1);
        // This time Next belongs to the gift, which is now the topmost window.
        Tap("Next");
        RunFor(0.5s);
        EXPECT_EQ(Outside.Calls.back(), "on in " + season);
    }
}

TEST_F(FinishTest, AGiftThatIsClosedEarlyLeadsOnOnce)
{
    StartGame();
    ReachGift(1);
    PressBack();
    // The second press comes while the gift is already on its way out and must not launch the
    // season again.
    PressBack();
    RunFor(5s);
    EXPECT_THAT(Outside.Calls, ElementsAre("on in market"));
    ExpectIdle();
}

TEST_F(FinishTest, AGiftWithoutItsBoxStillLeadsOn)
{
    // Written before StartGame, which loads the file. With no entry for the gift the window has no
    // box to show, but its button must still appear.
    Write("game/GiftsPrefabsHolder.xml", "<GiftsPrefabsHolder/>");
    StartGame();
    ReachGift(1);
    RunFor(0.3s);
    Tap("Next");
    RunFor(0.5s);
    EXPECT_THAT(Outside.Calls, ElementsAre("on in market"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("gift_yellow")));
}

TEST_F(FinishTest, AGiftWaitsForAWindowThatIsOpening)
{
    StartGame();
    auto& gifts = Service<IGiftPlayer>();
    // Without a reward bundle there is nothing to show, so the task is done at once and no window
    // opens.
    EXPECT_TRUE(gifts.Play(nullptr, false, false, "").IsDone());

    const auto bundle = std::make_shared<RewardBundle>("any", RewardList{});
    Windows().OpenInCurrentLayer<WindowLevelComplete>({OneItemEpisode{"market", 1}.Settings, bundle});
    // Asked for in the same frame in which the other window begins to open. The gift has to wait
    // for that, and then stands alone above the darkening.
    Task<> gift = gifts.Play(bundle, false, false, "");
    RunFor(1.5s);
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Gift"));
    EXPECT_FALSE(gift.IsDone());
    PressBack();
    RunFor(0.3s);
    ASSERT_TRUE(gift.IsDone());
    // Rethrows if the gift's task has ended in an error, which IsDone alone would not show.
    std::move(gift).Result();
}

TEST_F(FinishTest, AGiftThatIsForcedShutLeadsNowhere)
{
    StartGame();
    ReachGift(1);
    // Unlike closing with the back button, this ends the gift without launching anything: the note
    // "on in market" must be missing.
    Windows().ForceCloseAllOpenWindowsImmediately();
    RunFor(5s);
    EXPECT_THAT(Outside.Calls, IsEmpty());
    ExpectIdle();
}

TEST_F(FinishTest, TheSceneMayGoAtAnyMomentOfTheFinish)
{
    StartGame();
    constexpr int FrameOfNext = 100;
    // Leaves the scene after 0, 3, 6 and so on up to 318 frames. Up to frame 99 that falls in the
    // wait or in the level-complete window. From 102 on, Next is tapped at frame 100 and the rest
    // runs in the gift: 102 means two frames after the tap.
    for (int frames = 0; frames < 320; frames += 3)
    {
        SCOPED_TRACE(frames);
        Solve(3);
        // The rewards are noted during the solve itself. Clearing them here means that whatever is
        // left at the end was called after that.
        Outside.Calls.clear();
        RunFrames(std::min(frames, FrameOfNext));
        if (frames > FrameOfNext)
        {
            Tap("Next");
            RunFrames(frames - FrameOfNext);
        }
        LeaveScene();
        RunFor(1.5s);
        ExpectIdle();
        EXPECT_THAT(Outside.Calls, IsEmpty());
        // The next round needs a scene again before it can solve an episode.
        OpenScene("<Scene/>");
    }
}
}
}
