/*
 * Plays short made-up dialogues in the lobby's chat and checks the phrases, figures and pictures
 * that appear. The lines go through the same kind of sheet rows as the game's tables, and a
 * started play is returned as a task that the test keeps, so it can ask later whether the play
 * finished or was cancelled. Taps go through the simulated pointer or through the listener, which
 * goes on to the next phrase or closes the chat. Several tests use the chat more than once, since
 * its figures are pooled and could carry something over.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "episode/ports/Launchers.h"
#include "lobby/dialogues/DialogueMessages.h"
#include "lobby/dialogues/chat/DialogueChatPlayer.h"
#include "shell/GameTest.h"
#include "support/Sheets.h"

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using namespace testing;

struct Line
{
    std::string Speaker;
    std::string Text;
    std::string Emotion = "Neutral";
};

const std::vector<Line> Three{{"alice", "One"}, {"bramble", "Two"}, {"alice", "Three"}};
// Text that is JSON with a CollectionItem is shown as a picture and not as words in a bubble.
const Line Coin{"bramble", R"({"CollectionItem": "coin_256x256", "Value": 3})"};

SharedDialogueData DialogueOf(const std::vector<Line>& lines)
{
    std::vector<SheetRow<PhraseData>> phrases;
    for (const Line& line : lines)
    {
        // Each line becomes a sheet with a single row, which is why front() is the whole result.
        const Json row{Json::Members{
            {"CharacterID", Json{line.Speaker}}, {"Text", Json{line.Text}}, {"Emotion", Json{line.Emotion}}}};
        phrases.push_back(SheetOf<PhraseData>(Json{Json::Members{{"row", row}}}.Text())->Data().front());
    }
    return std::make_shared<DialogueData>("test", std::move(phrases));
}

/// The chat in the lobby, with words of the test's own.
class ChatTest : public GameTest
{
protected:
    Task<> Say(const std::vector<Line>& lines)
    {
        // Not awaited: the play goes on while the test runs frames, and half a second is enough
        // for a first bubble to appear.
        Task<> play = Service<IDialoguePlayer>().Play(DialogueOf(lines));
        Me().Wait(0.5s);
        return play;
    }

    /// A + for each phrase that comes, a - for each stop, and a full stop when the chat closes.
    void Overhear(std::string& heard, CompositeDisposable& scope)
    {
        // The subscriptions write into the caller's string, so it has to outlive the scope that
        // holds them.
        IMessageBrokerService& broker = Service<IMessageBrokerService>();
        broker.Receive<MessagePhrase>()
            .Subscribe([&heard](const MessagePhrase& message) { heard += message.IsStopped ? '-' : '+'; })
            .AddTo(scope);
        broker.Receive<MessageDialogueFinished>().Subscribe([&heard](const auto&) { heard += '.'; }).AddTo(scope);
    }

    Ref<Node> Picture()
    {
        return Me().Find<DialogueChatRootView>()->SpawnArea->Transform().Find("RewardCollectionItemImage");
    }
    Rect OnScreen(const Component& component) { return Me().Game().Rendering().ScreenRectOf(component.HostObject()); }
};

TEST_F(ChatTest, ATapBringsTheNextPhraseAndADragOrALostFingerDoesNot)
{
    Start(Playtest::PointerKind::Finger);
    std::string heard;
    // Declared after the string, so the subscriptions end before the string is destroyed.
    CompositeDisposable listening;
    Overhear(heard, listening);
    const Task<> play = Say(Three);

    // A drag of 21 pixels is too long for a tap.
    Me().Drag({270, 400}, {270, 421});
    Device().Input().Down({270, 400}, 0);
    Me().Wait(0.1s);
    // The finger disappears without lifting, so the press that it began must not turn into a tap.
    Device().Input().LosePointers();
    Me().PressBack();
    Me().Wait(2s);
    EXPECT_THAT(Listener().Phrases(), ElementsAre("One"));

    // 12 pixels across and 16 up make 20 in a straight line, which still counts as a tap and
    // brings "Two".
    Me().Drag({270, 400}, {282, 416});
    Me().Wait(0.1s);
    EXPECT_FALSE(Listener().CanContinue());
    Listener().GoOn();
    EXPECT_THAT(Listener().Phrases(), ElementsAre("One", "Two", "Three"));
    // Each step stops one phrase before the next begins. The third has no stop yet, since the chat
    // waits for it to be closed.
    EXPECT_EQ(heard, "+-+-+");
    // The last phrase alone does not end the play, and there is nothing left to skip, so that
    // button must be hidden.
    EXPECT_FALSE(play.IsDone() || Me().Find<DialogueChatRootView>()->ButtonSkip->IsRunning());

    Listener().Close();
    Me().Wait(0.1s);
    EXPECT_TRUE(play.IsDone());
    // Closing announces the end of the dialogue first and the stop of the last phrase after it.
    EXPECT_EQ(heard, "+-+-+.-");
}

TEST_F(ChatTest, SkipEndsAPlayAtAnyMomentAndLeavesNothingForTheNext)
{
    Start();
    std::string heard;
    CompositeDisposable listening;
    Overhear(heard, listening);

    // Before the first phrase, at a bubble, and while a picture pops up.
    for (const auto& [first, wait, expected] :
         {std::tuple{Three[0], 0.0s, "-."}, std::tuple{Three[0], 0.2s, "+-.-"}, std::tuple{Coin, 0.3s, "-."}})
    {
        Task<> play = Service<IDialoguePlayer>().Play(DialogueOf({first, Three[1]}));
        Me().Wait(wait);
        Listener().Close();
        Me().Wait(0.1s);
        ASSERT_TRUE(play.IsDone());
        // A skipped play finishes normally. Only one that loses its scene or is replaced by
        // another throws.
        EXPECT_NO_THROW(std::move(play).Result());
        // Exchange empties the string, so each of the three moments is compared with its own
        // messages only.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }

    const Task<> next = Say({Three[2]});
    EXPECT_THAT(Listener().Phrases(), ElementsAre("Three"));
    EXPECT_FALSE(Picture());
    EXPECT_TRUE(Listener().CanContinue());
}

TEST_F(ChatTest, ARewardShowsItsPictureWithoutATapAndAnythingElseIsWords)
{
    Start();
    LogCapture warnings{LogLevel::Warning};
    // The first line names a picture that cannot be found. The rest are blank, of the wrong type,
    // no object or broken JSON. They must all appear as plain words.
    const std::vector<Line> words{{"alice", R"({"CollectionItem": "unloaded"})"},
                                  {"alice", R"({"CollectionItem": " "})"},
                                  {"alice", R"({"CollectionItem": []})"},
                                  {"alice", "42"},
                                  {"alice", "{"}};
    Task<> play = Say({Coin, Three[0]});
    // The picture comes first and is not a phrase. After 0.4 s more "One" follows by itself, as
    // nothing has been tapped.
    EXPECT_THAT(Listener().Phrases(), IsEmpty());
    Me().Wait(0.4s);
    EXPECT_THAT(Listener().Phrases(), ElementsAre("One"));
    EXPECT_EQ(Picture()->GetComponent<Image>()->CurrentSprite()->Name(), "coin_256x256");
    EXPECT_EQ(Picture()->LocalScale(), Vector3{1});
    Listener().Close();

    play = Say(words);
    while (!Listener().CanContinue())
        Listener().GoOn();
    EXPECT_THAT(Listener().Phrases(), SizeIs(words.size()));
    EXPECT_FALSE(Picture());
    // Only the item with a proper name that has no sprite is worth a warning. The other four pass
    // in silence.
    EXPECT_THAT(warnings.Take(), ElementsAre("Sprite not found for ItemId 'unloaded'."));
}

TEST_F(ChatTest, EachBubbleHasItsOwnMaskedFigureAndAStrangerHasNone)
{
    Start();
    std::vector<Line> lines{{"stranger", "Who am I?"}};
    for (const char* emotion : {"Happy", "Sad", "Astonishment", "Crying", "Neutral"})
        lines.push_back({"bramble", "Buns", emotion});

    // The second time round, the figures come from the pool.
    for (int round = 0; round < 2; ++round, std::reverse(lines.begin() + 1, lines.end()))
    {
        // In the second round the lines after the stranger's run backwards, so bubble 1 needs
        // Neutral where it had Happy, and a reused figure that kept its old state would be
        // noticed.
        const Task<> play = Say(lines);
        while (!Listener().CanContinue())
            Listener().GoOn();

        const std::vector<Ref<ChatPhraseView>> bubbles = Me().FindAll<ChatPhraseView>();
        EXPECT_FALSE(bubbles[0]->NamePlate->IsActive() || bubbles[0]->Portrait->IsActive());
        for (std::size_t index = 1; index < lines.size(); ++index)
        {
            // The checked access throws if there are fewer bubbles than lines, so the plain
            // indexing in the rest of the loop stays in range.
            const Character2DView& figure = *bubbles.at(index)->InstantiatedCharacter;
            EXPECT_EQ(bubbles[index]->CharacterNameText->Text(), "Mrs Bramble");
            EXPECT_EQ(figure.Animator->CurrentState().Name, lines[index].Emotion);
            EXPECT_TRUE(figure.HostObject().IsUnder(bubbles[index]->HostObject()));
            for (const auto& part : figure.HostObject().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
                EXPECT_EQ(part->MaskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
        }
        Listener().Close();
        Me().Wait(0.1s);
        EXPECT_TRUE(play.IsDone());
    }
    // Two rounds of five figures must leave five and not ten, counting inactive ones: the second
    // round has to reuse those of the first.
    EXPECT_THAT(Me().Game()
                    .Scenes()
                    .Active()
                    .FindComponent<DialogueChatRootView>(Inactive::Include)
                    ->HostObject()
                    .GetComponentsInChildren<Character2DView>(Inactive::Include),
                SizeIs(lines.size() - 1));
}

TEST_F(ChatTest, LongWordsStayInsideTheirBubbleAndReadNormallyOnEveryScreen)
{
    const std::string name = "Mrs Hyacinth Bramble-Featherstonehaugh of the Old Bakery";
    // The sixty letters without a space cannot be wrapped between words, which tests the width of
    // a bubble as well as its height.
    const std::string speech = name + " has mislaid " + std::string(60, 'm') + " again, and " + name + " is cross.";
    const auto holds = [](Rect outer, Rect inner) { return outer.Contains(inner.Min) && outer.Contains(inner.Max); };
    for (const Vector2Int& size : {Vector2Int{540, 1260}, Vector2Int{540, 960}, Vector2Int{720, 960}})
    {
        Start(Playtest::PointerKind::Mouse, size);
        const Task<> play = Say({{"alice", speech}, {"bramble", speech}, {"alice", speech}, {"bramble", speech}});
        while (!Listener().CanContinue())
        {
            // The name is not part of a line, so the long one is written onto the newest bubble
            // before the next phrase is called for.
            Me().FindAll<ChatPhraseView>().back()->CharacterNameText->SetText(name);
            Listener().GoOn();
        }

        const std::vector<Ref<ChatPhraseView>> bubbles = Me().FindAll<ChatPhraseView>();
        for (std::size_t index = 0; index < bubbles.size(); ++index)
        {
            const ChatPhraseView& bubble = *bubbles[index];
            // The speakers take turns, so even bubbles have their portrait on the left half and
            // odd ones on the right.
            EXPECT_EQ(Me().CentreOf(*bubble.Portrait).x > size.x / 2, index % 2 == 1);
            for (const Ref<Label>& label : {bubble.CharacterNameText, bubble.PhraseText})
            {
                // A bubble mirrored by a negative scale would mirror its words too.
                EXPECT_GT(label->Transform().WorldScale().x, 0);
                // The height that the text needs must fit its area. The 0.01 allows for rounding.
                EXPECT_LE(label->PreferredHeight(), label->TextArea().Size().y + 0.01f);
                EXPECT_TRUE(holds(OnScreen(*bubble.BubbleContainer), OnScreen(*label)));
            }
        }
        const float aboveButton = OnScreen(*Me().Find<DialogueChatRootView>()->ButtonContinue).Max.y;
        // The newest bubble must lie above the continue button and inside the screen, or it could
        // not be read before going on.
        EXPECT_TRUE(holds({{0, aboveButton}, size}, OnScreen(*bubbles.back()))) << size.x << "x" << size.y;
    }
}

TEST_F(ChatTest, APlayThatLosesItsSceneOrItsTurnIsCancelledAndTheNextOneWorks)
{
    Start();
    SkipTo(6);
    Task<> replaced = Say(Three);
    // Starting a second play while the first is still waiting takes its turn away, so the first
    // one's result throws.
    Task<> cutOff = Say({Coin, Three[1]});
    EXPECT_THROW(std::move(replaced).Result(), OperationCanceled);

    // Launching an episode leaves the lobby and takes the scene away from under the second play.
    Service<IEpisodeLauncher>().LaunchSeason(GameModeType::Classic, "market");
    WaitForArrival();
    // Asserted before the result is taken, so that a play that is still hanging stops the test
    // here.
    ASSERT_TRUE(cutOff.IsDone());
    EXPECT_THROW(std::move(cutOff).Result(), OperationCanceled);
    Leave();

    const Task<> play = Service<IDialoguePlayer>().Play({DialogueOf({Three[0]}), DialogueOf({Three[1], Three[2]})});
    Me().Wait(0.5s);
    // Two dialogues in one play: the first has a single phrase, and the second follows it without
    // a tap.
    EXPECT_THAT(Listener().Phrases(), ElementsAre("One", "Two"));
    Listener().GoOn();
    Listener().Close();
    Me().Wait(0.1s);
    EXPECT_TRUE(play.IsDone());
}
}
}
