/*
 * Checks which dialogue is due before an episode, after a chapter's last episode and on entering
 * the lobby, and when one counts as shown. The helpers Start, Finish and Opening ask the providers
 * and reduce the answer to an ID, or "none" for null. Tests change the played and progress models
 * between questions, and the last one runs the launcher with a player that stays open until told
 * otherwise.
 */
#include "DialogueRulesTest.h"
#include "engine/async/CompletionSource.h"
#include "lobby/dialogues/DialogueLaunchers.h"

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

// The row b1 stands between those of a, so grouping cannot rely on neighbouring rows. Emotion is
// left out in a1, given by name in a2 and by number in a3, where 4 reads as Astonishment.
constexpr const char* Phrases = R"({
    "a1": {"ID": "a1", "DialogueID": "a", "CharacterID": "bramble"}, "b1": {"ID": "b1", "DialogueID": "b"},
    "a2": {"ID": "a2", "DialogueID": "a", "CharacterID": "alice", "Emotion": "Crying"},
    "a3": {"ID": "a3", "DialogueID": "a", "CharacterID": "bramble", "Emotion": 4},
    "hello": {"DialogueID": "hello"}, "bye": {"DialogueID": "bye"}, "dash": {"DialogueID": "-"}, "stray": {}})";

constexpr const char* Seasons = R"({
    "market": {"ID": "market", "DialogueStart": "hello", "DialogueFinish": "bye"},
    "harbour": {"ID": "harbour", "DialogueStart": "hello", "DialogueFinish": "-"},
    "woods": {"ID": "woods", "DialogueStart": "-"}, "station": {"ID": "station", "DialogueStart": "unwritten"}})";

constexpr const char* Episodes = R"({
    "m1": {"Season": "market", "EpisodeNumber": 1, "DialogueStart": "a"},
    "m2": {"Season": "market", "EpisodeNumber": 2, "DialogueStart": "b"},
    "m3": {"Season": "market", "EpisodeNumber": 3, "DialogueStart": ""},
    "h1": {"Season": "harbour", "EpisodeNumber": 1, "DialogueStart": "-"}, "w1": {"Season": "woods", "EpisodeNumber": 1}})";

// Keeps a dialogue open until the test completes or cancels Closed, so that the state in between
// can be checked.
struct HeldPlayer final : IDialoguePlayer
{
    Task<> Play(std::vector<SharedDialogueData>) override { return Closed.Wait(); }

    CompletionSource<> Closed;
};

class DueDialoguesTest : public DialogueRulesTest
{
protected:
    DueDialoguesTest() : DialogueRulesTest{Phrases, Seasons, Episodes} {}

    static SharedEpisodeSettings Episode(const std::string& season, int number)
    {
        return std::make_shared<EpisodeSettingsClassic>(season, number, EpisodeType::Narrative, 1, number);
    }

    static std::string IdOf(const SharedDialogueData& dialogue) { return dialogue ? dialogue->Id() : "none"; }

    std::string Start(const std::string& season, int number) const
    {
        return IdOf(InEpisodes.TryGetNotShownEpisodeStartDialogueData(*Episode(season, number)));
    }

    std::string Finish(const std::string& season, int number) const
    {
        return IdOf(InEpisodes.TryGetNotShownSeasonFinishDialogueData(*Episode(season, number)));
    }

    std::string Opening() const { return IdOf(InLobby.TryGetNotShownLobbyStartDialogueData().DialogueData); }

    ISeasonUserModel& Unlock(std::string_view season)
    {
        return *Progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, season);
    }

    SaveRequestCounter Saves;
    HeldPlayer Player;
};

TEST_F(DueDialoguesTest, ADialogueGathersItsRowsInTheTablesOrder)
{
    const SharedDialogueData dialogue = Dialogues.TryGetDialogueDataById("a");

    EXPECT_THAT(dialogue->AllPhrasesIDs(), ElementsAre("a1", "a2", "a3"));
    EXPECT_THAT(dialogue->AllCharacterIDs(), ElementsAre("bramble", "alice"));
    const auto shows = [](Emotion emotion) { return Pointee(Property(&PhraseData::Emotion, emotion)); };
    EXPECT_THAT(dialogue->Phrases(),
                ElementsAre(shows(Emotion::Neutral), shows(Emotion::Crying), shows(Emotion::Astonishment)));
}

TEST_F(DueDialoguesTest, EachEpisodeHasWhatItsRowsName)
{
    // The third episode is market's last, so it alone brings "bye"; there is no fourth. Harbour
    // shows that "-" is looked up like any other ID for an episode start, since the phrases have a
    // row for it, but means no dialogue as a season's finish.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"market", 1, "a", "none"},  {"market", 3, "none", "bye"}, {"market", 4, "none", "none"},
        {"harbour", 1, "-", "none"}, {"woods", 1, "none", "none"}, {"gone", 0, "none", "none"}};
    for (const auto& [season, number, start, finish] : cases)
        EXPECT_THAT(std::pair(Start(season, number), Finish(season, number)), Pair(start, finish)) << season << number;
}

TEST_F(DueDialoguesTest, OnlyTheLastOneShownInAChapterIsRemembered)
{
    // This is a reference into the saved progress, so each assignment changes what the provider
    // sees. There is room for one ID per chapter: once "b" is stored, "a" is due again.
    std::optional<std::string>& shown = Played.Data()->GetDialoguesProgressFor("market").ShownEpisodeStartDialogueID;
    shown = "a";
    EXPECT_THAT(std::pair(Start("market", 1), Start("market", 2)), Pair("none", "b"));
    shown = "b";
    EXPECT_THAT(std::pair(Start("market", 1), Start("market", 2)), Pair("a", "none"));
}

TEST_F(DueDialoguesTest, TheLobbyOpensTheNewestChapterUntilAnEpisodeOfItIsDone)
{
    ISeasonUserModel& market = Unlock("market");
    EXPECT_EQ(Opening(), "hello");
    market.CompleteEpisode();
    EXPECT_EQ(Opening(), "none");

    // Market and harbour share the opening "hello". Marking it as shown under market must not
    // silence it for harbour, because progress is kept for each chapter apart.
    Played.Data()->GetDialoguesProgressFor("market").ShownSeasonStartDialogueID = "hello";
    Unlock("harbour");
    EXPECT_EQ(Opening(), "hello");
    // Each of these becomes the newest chapter in turn: one opens with "-", one names a dialogue
    // without phrases, and one has no row at all. None may fall back to harbour's opening, which
    // is still due.
    for (const char* silent : {"woods", "station", "taken out of the tables"})
    {
        Unlock(silent);
        EXPECT_EQ(Opening(), "none") << silent;
    }
}

TEST_F(DueDialoguesTest, ADialogueIsRecordedOnceItHasClosedAndNotWhenItIsCutOff)
{
    DialogueGameSceneLauncher launcher{Player, Played, Saves, InEpisodes};
    const Task<> cutOff = launcher.TryPlayChapterFinishDialogue(Episode("market", 3));
    // The player gets a fresh source before the old one is cancelled, so the second launch waits
    // on one that is still open. Afterwards "bye" is still due and nothing was saved, neither for
    // the dialogue cut off nor for the one still running.
    std::exchange(Player.Closed, {}).TrySetCanceled();
    const Task<> read = launcher.TryPlayChapterFinishDialogue(Episode("market", 3));
    EXPECT_EQ(Finish("market", 3), "bye");
    EXPECT_EQ(Saves.Take(), 0);

    Player.Closed.TrySetResult();
    EXPECT_TRUE(read.IsDone());
    EXPECT_EQ(Finish("market", 3), "none");
    EXPECT_EQ(Saves.Take(), 1);
}
}
}
