/*
 * Checks which character figures and voice clips are requested ahead of an episode and of the
 * lobby. The scene loaders ask the due-dialogue providers what is coming and pass it to a shared
 * DialoguesAssetLoader, whose requests end up in RecordingAssets as lines of text. Each Take
 * empties that record, so tests compare one preload at a time, then mark dialogues as shown and
 * expect the next preload to ask for nothing.
 */
#include "DialogueRulesTest.h"
#include "data/seasons/SeasonDataProvider.h"
#include "data/seasons/SeasonsInstaller.h"
#include "engine/async/CompletionSource.h"
#include "engine/base/EnumNames.h"
#include "lobby/characters/CharacterAssetLoaders.h"
#include "lobby/dialogues/DialogueAssetLoaders.h"

namespace Vasker::Lobby
{
namespace
{
using namespace testing;
using Lines = std::vector<std::string>;

// Both phrases of "start" belong to bramble, which shows that a figure is requested once for a
// dialogue and not once for each phrase.
constexpr const char* Phrases = R"({
    "p1": {"ID": "p1", "DialogueID": "start", "CharacterID": "bramble"},
    "q1": {"ID": "q1", "DialogueID": "end", "CharacterID": "alice"},
    "p2": {"ID": "p2", "DialogueID": "start", "CharacterID": "bramble"},
    "o1": {"ID": "o1", "DialogueID": "open", "CharacterID": "alice"}})";

constexpr const char* Seasons = R"({
    "market": {"ID": "market", "DialogueStart": "open", "DialogueFinish": "end", "Character": "bramble"},
    "harbour": {"ID": "harbour", "Character": "marlow", "Status": "NotReady"},
    "woods": {"ID": "woods", "Character": "bramble"}})";

constexpr const char* Episodes = R"({
    "m1": {"Season": "market", "EpisodeNumber": 1, "DialogueStart": "start"},
    "m2": {"Season": "market", "EpisodeNumber": 2, "DialogueStart": "start"}})";

/// Answers every preload at once, or when told after Hold, and keeps what it was asked for.
class RecordingAssets final : public IAssetsProvider
{
public:
    // The requests are noted before the wait, so a test can take them while the answer is held
    // back. Without Hold the coroutine runs through without suspending, and its task is done on
    // return.
    Task<bool> PreloadAssetsAsync(IAssetsHolder&, std::vector<LoadRequest> requests, CancellationToken) override
    {
        for (const LoadRequest& request : requests)
            _requested.push_back(fmt::format("{} {}", NameOf(request.Type), request.LabelOrAddress()));
        if (_answer)
            co_await _answer->Wait();
        co_return true;
    }

    void Hold() { _answer.emplace(); }
    // Needs an earlier Hold, since there is no source to complete before that. One call answers
    // all preloads that are waiting.
    void Answer() const { _answer->TrySetResult(); }

    bool LoadAsset(IAssetsHolder&, const LoadRequest&) override { return false; }
    void ReleaseAll(IAssetsHolder&) override { ++_releases; }
    void ReleaseAll() override {}

    Task<std::shared_ptr<ContentModel>> CreateContentModel(ContentID, std::vector<ContentKeys>) override
    {
        co_return nullptr;
    }

    Task<> LoadContentAsync(AssetsHolder&, std::shared_ptr<ContentModel>, ContentLoadType, DownloadErrorCallback,
                            CancellationToken) override
    {
        co_return;
    }

    Ref<Asset> GetAssetOf(AssetClass, std::string_view) override { return nullptr; }
    bool HasAssetOf(AssetClass, std::string_view) const override { return false; }

    /// "kind address" of each request since the last call, and the owners released.
    std::pair<Lines, int> Take() { return {std::exchange(_requested, {}), std::exchange(_releases, 0)}; }

private:
    Lines _requested;
    int _releases = 0;
    std::optional<CompletionSource<>> _answer;
};

class DialoguePreloadTest : public DialogueRulesTest
{
protected:
    DialoguePreloadTest() : DialogueRulesTest{Phrases, Seasons, Episodes}
    {
        Services.BindInstance<ISheetDataProvider<SeasonClassicData>>(SeasonRows);
        BindSheet<SeasonPremiumData>(Services, "{}");
        SeasonsInstaller::InstallBindings(Services);
        // Unlocks market without completing an episode of it, which makes its opening dialogue due
        // in the lobby.
        Progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, "market");
    }

    std::shared_ptr<Characters2DAssetsLoaderTransient> NewCharacterLoader()
    {
        return std::make_shared<Characters2DAssetsLoaderTransient>(Assets);
    }

    static SharedEpisodeSettings Episode(int number)
    {
        return std::make_shared<EpisodeSettingsClassic>("market", number, EpisodeType::Narrative, 1, number);
    }

    // Adds the five sounds that are requested with any dialogue's voices, then turns every name
    // into a request line. For {"p1"} this gives six lines, from "AudioClip Phrases/p1.ogg" to
    // "AudioClip Phrases/dialogue_bees_phrase_5.ogg".
    static Lines VoicesOf(Lines phrases)
    {
        for (int sound = 1; sound <= 5; ++sound)
            phrases.push_back(fmt::format("dialogue_bees_phrase_{}", sound));
        for (std::string& phrase : phrases)
            phrase = "AudioClip Phrases/" + phrase + ".ogg";
        return phrases;
    }

    static Lines Concatenated(Lines first, const Lines& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // Must stay above Loader, whose initializer passes Assets on and also calls
    // NewCharacterLoader, which uses it.
    RecordingAssets Assets;
    Container Services;
    DialoguesAssetLoader Loader{Assets, NewCharacterLoader()};
};

TEST_F(DialoguePreloadTest, AnEpisodeLoadsTheFiguresAndVoicesOfWhatIsDueAroundIt)
{
    DialogueGameSceneAssetLoader inGame{Loader, InEpisodes};
    const Lines start = Concatenated({"SceneObject bramble"}, VoicesOf({"p1", "p2"}));
    const Lines end = Concatenated({"SceneObject alice"}, VoicesOf({"q1"}));

    const Task<> first = inGame.Preload(Episode(1));
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(Assets.Take(), std::pair(start, 0));

    // The chapter's last one comes with its finish too.
    const Task<> last = inGame.Preload(Episode(2));
    EXPECT_TRUE(last.IsDone());
    // The start makes 1 + 2 + 5 = 8 requests and the finish 1 + 1 + 5 = 7, so 15 are expected. The
    // five common sounds appear twice, once for each dialogue. The order is left open here, but
    // the number of repeats is not.
    EXPECT_THAT(Assets.Take().first, UnorderedElementsAreArray(Concatenated(start, end)));

    SeasonDialoguesProgress& shown = Played.Data()->GetDialoguesProgressFor("market");
    shown.ShownEpisodeStartDialogueID = "start";
    shown.ShownSeasonFinishDialogueID = "end";
    const Task<> shownAlready = inGame.Preload(Episode(2));
    // With both dialogues shown nothing is requested, not even the common sounds.
    EXPECT_EQ(Assets.Take(), std::pair(Lines{}, 0));

    // Voices and figures alike.
    inGame.ReleaseAll();
    EXPECT_EQ(Assets.Take().second, 2);
}

TEST_F(DialoguePreloadTest, TheLobbyLoadsTheOpeningWhileItIsDueAndTheFiguresOfPlayableChapters)
{
    DialogueLobbySceneAssetLoader inLobby{Loader, InLobby};
    const Task<> opening = inLobby.Preload();
    EXPECT_EQ(Assets.Take().first, Concatenated({"SceneObject alice"}, VoicesOf({"o1"})));

    Played.Data()->GetDialoguesProgressFor("market").ShownSeasonStartDialogueID = "open";
    const Task<> shownAlready = inLobby.Preload();
    EXPECT_EQ(Assets.Take(), std::pair(Lines{}, 0));

    // A chapter that is not ready has nobody to meet, and one figure of two chapters is asked for twice.
    AllSeasonsCharactersPreloader figures{NewCharacterLoader(), Services.Resolve<ISeasonDataProvider>()};
    const Task<> neighbours = figures.Preload();
    EXPECT_TRUE(neighbours.IsDone());
    // Market and woods both name bramble. Woods counts although only market has been unlocked, so
    // being playable depends on the table's status and not on the player's progress.
    EXPECT_EQ(Assets.Take().first, (Lines{"SceneObject bramble", "SceneObject bramble"}));
}

TEST_F(DialoguePreloadTest, FiguresAndVoicesAreAskedForTogether)
{
    Assets.Hold();
    DialogueLobbySceneAssetLoader inLobby{Loader, InLobby};
    const Task<> opening = inLobby.Preload();
    // No request has been answered yet, so both kinds can be in the record only if the voices did
    // not wait for the figures.
    EXPECT_EQ(Assets.Take().first, Concatenated({"SceneObject alice"}, VoicesOf({"o1"})));
    EXPECT_FALSE(opening.IsDone());
    Assets.Answer();
    // The single answer releases both waits, and the task finishes inside that call without a
    // frame having to pass.
    EXPECT_TRUE(opening.IsDone());
}
}
}
