/*
 * Plays small episodes and checks which progression messages come out, in what order, and what the
 * model and the views hold afterwards. The fixture records the type name of each message received
 * as IEpisodeProgressionMessage, and TakeMessages hands the record over and empties it, so an
 * expectation covers just what came since the previous take. Tests build a field with Play, act on
 * the model or through TapAt, and let time pass before they compare.
 */
#include "episode/items/EpisodeItemsSetup.h"
#include "episode/start/EpisodeViewFactory.h"
#include "support/FieldTest.h"
#include "support/LogCapture.h"

#include <set>

namespace Vasker::Episode
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class RunningEpisode : public FieldTest
{
protected:
    RunningEpisode()
    {
        On<IEpisodeProgressionMessage>([this](const auto& message) { _messages.push_back(TypeName(typeid(message))); });
    }

    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }
    Node& Root() const { return Service<IEpisodeViewProvider>().EpisodeViewCurrent()->HostObject(); }

private:
    std::vector<std::string> _messages;
};

TEST_F(RunningEpisode, CountsSinglesAndProducersTogetherAndReportsEachStep)
{
    // The MoveToPoint producer holds two cups, which with the two single ones gives cup {4, 0};
    // the other producer adds one key, so the episode has five items.
    Play(ProducerAt("key", "0 0") + ItemAt("cup", "-3 0") + ItemAt("cup", "-3 2") +
         ProducerAt("cup", "0 4", "MoveToPoint"));
    EXPECT_THAT(TakeMessages(), ElementsAre("MessageEpisodeStarted"));
    EXPECT_THAT(Model().Progresses().Entries(), ElementsAre(Pair("cup", Progress{4, 0}), Pair("key", Progress{1, 0})));
    EXPECT_EQ(CameraLimits.Map.Size(), (Vector3{20, 30, 0}));

    Progress reported;
    On<MessageItemProgressUpdated>([&](const auto& message) { reported = message.Progress; });
    Item(1).Find();
    Producer().Produce();
    EXPECT_THAT(TakeMessages(),
                ElementsAre("MessageItemProgressUpdated", "MessageItemFound", "EpisodeItemProducedMessage"));
    EXPECT_EQ(reported, (Progress{4, 1}));

    for (const int index : {0, 2, 3})
        Item(index).Find();
    EXPECT_THAT(TakeMessages(), testing::Not(testing::Contains("MessageEpisodeSolved")));
    Item(4).Find();
    EXPECT_THAT(TakeMessages(), ElementsAre("MessageItemProgressUpdated", "MessageItemFound", "MessageEpisodeSolved"));
}

TEST_F(RunningEpisode, IsSolvedBeforeItStartsWhenNothingIsLeft)
{
    Play("");
    EXPECT_THAT(TakeMessages(), ElementsAre("MessageEpisodeSolved", "MessageEpisodeStarted"));

    Play(ItemAt("cup", "0 0"));
    Item(0).Find();
    // Drops the messages of the play and the find, so that the next take shows the restart alone.
    // The only item is already found by then, hence solved comes before started again.
    TakeMessages();
    Start().Result();
    EXPECT_THAT(TakeMessages(), ElementsAre("MessageEpisodeSolved", "MessageEpisodeStarted"));
}

TEST_F(RunningEpisode, SavesAFindAlsoWhenAReceiverFails)
{
    Play(ItemAt("cup", "0 0") + ItemAt("cup", "2 0"));
    RunFrames(2);
    // The receiver throws while the tap on the second cup is being handled. The error is logged
    // once, and the find must still be there after Relaunch, as {2, 1}.
    On<MessageItemFound>([](const auto&) { throw std::runtime_error{"no sound"}; });
    TapAt({2, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no sound")));

    Relaunch();
    EXPECT_EQ(Model().Progresses().Entries().at("cup"), (Progress{2, 1}));
    EXPECT_TRUE(View(0).IsActive());
    EXPECT_FALSE(View(1).IsActive());
    EXPECT_TRUE(HasLanded(1));
}

TEST_F(RunningEpisode, SurvivesBeingCompletedAndReplacedInsideItsLastFind)
{
    Play(ItemAt("cup", "0 0"));
    // Runs inside the last Find: the old episode is completed and the next one started before the
    // handling of the tap returns. From then on index 0 means the new episode's cup, which must be
    // untouched.
    On<MessageEpisodeSolved>([this](const auto&) {
        Model().EpisodeUserModel().Complete();
        Start().Result();
    });
    TapAt({0, 0});
    RunFor(1s);
    EXPECT_FALSE(IsFound(0));
    EXPECT_TRUE(View(0).IsActiveInHierarchy());
}

TEST_F(RunningEpisode, FallsSilentAndVanishesAtOnceWhenTheNextStarts)
{
    Play(ItemAt("cup", "0 0"));
    const SharedEpisodeModel old = Service<ILaunchedEpisodeModelProvider>().EpisodeModel();
    // The Ref outlives its node: it still reaches the switched-off root right after the start, and
    // tests false once the node has been destroyed during the next frame.
    const Ref<Node> oldRoot = &Root();
    old->EpisodeUserModel().Complete();
    Start().Result();
    EXPECT_FALSE(oldRoot->IsActive());
    EXPECT_EQ(Items().ViewsByModels().size(), 1);

    RunFrames();
    TakeMessages();
    old->ItemModelsIncludingInProducers().front()->Find();
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    EXPECT_FALSE(oldRoot);
}

TEST_F(RunningEpisode, FailsToStartWithoutItsTemplate)
{
    EXPECT_THAT([this] { Start().Result(); }, testing::ThrowsMessage<std::exception>(HasSubstr("\"episode\"")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found")));
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

TEST_F(RunningEpisode, PairsOnlyActiveTopLevelViewsAndWarnsOfTheRest)
{
    Play(ItemAt("cup", "1 0") + ItemAt("cup", "2 0") + ItemAt("cup", "3 0") + ProducerAt("cup", "0 4"));
    // Of the four cup views in this tree one is inactive and one sits inside the producer. That
    // leaves those at x = 2 and x = 3 for the model's three single cups, so the third gets no
    // view.
    const Ref<Node> other = Build("<Node>" + ProducerAt("key", "0 4") + ItemAt("cup", "1 0", R"(active="false")") +
                                  ItemAt("cup", "2 0") + ItemAt("cup", "3 0") + "</Node>");
    const Ref<SearchedItemView> hidden = &other->GetComponentInChildren<ProducerView>()->SearchedItemView();
    hidden->SetID("cup");
    hidden->SetActive(true);
    other->GetComponentInChildren<ProducerView>()->SetID("crate");

    LogCapture warnings{LogLevel::Warning};
    Service<IEpisodeItemsSetup>().Initialize(*other, *Model().EpisodeUserModel().EpisodeItemsUserModel());
    EXPECT_THAT(warnings.Take(), ElementsAre("Not enough views for searched item ID: cup",
                                             "Not enough producer views for producer ID: box"));
    EXPECT_EQ(View(0).Position().x, 2);
    EXPECT_EQ(View(1).Position().x, 3);
    EXPECT_FALSE(Items().TryGetView(Item(2)));
}

TEST_F(RunningEpisode, LeavesNothingBehindHoweverManyFollow)
{
    std::set<const void*> viewModels;
    const auto playHalfOfOne = [&] {
        Play(ItemAt("cup", "-2 0") + ItemAt("cup", "-4 0") + ItemAt("cup", "-4 2") +
             ProducerAt("key", "0 0", "MoveToPoint"));
        Item(0).Find();
        Item(2).Mark();
        RunFor(1s);
        Item(1).Find();
        Producer().Produce();
        RunFor(0.2s);

        // Only addresses are collected and compared, never followed, because the set outlives the
        // episodes they come from.
        viewModels.insert(Items().TryGetProducerViewModel(Producer()).get());
        for (const auto& [item, viewModel] : Items().ViewModelsByModels())
            viewModels.insert(viewModel.get());
        EXPECT_FALSE(HasLanded(2));
        EXPECT_TRUE(View(2).IsActive());
        Model().EpisodeUserModel().Complete();
    };

    // Two rounds go first, so that whatever is kept for reuse exists before the counts are taken.
    // Four more must then add neither live objects nor new view model addresses.
    playHalfOfOne();
    playHalfOfOne();
    const LiveCounts before = Live;
    const std::size_t viewModelsBefore = viewModels.size();
    for (int round = 0; round < 4; ++round)
        playHalfOfOne();
    EXPECT_EQ(Live, before);
    EXPECT_EQ(viewModels.size(), viewModelsBefore);
}
}
}
