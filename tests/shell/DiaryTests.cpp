/*
 * Plays the diary screen in the running game and checks what a player would see on it. Open writes
 * chapter progress into a save, restarts the game on that save and goes to the Diary tab; the
 * tests then swipe, tap and read labels, toggles and sprites off the page in view. Page lookups go
 * through OpenPage, which needs the book at rest, so movements are followed by a wait. Some tests
 * use Rebuild to swap the diary for one fed with made-up sheets. References taken from one run of
 * the game die when Open or Start begins the next.
 */
#include "data/saving/ISaveTriggerProvider.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Toggle.h"
#include "lobby/collections/CollectionItemDataProvider.h"
#include "lobby/diary/DiaryContentFactory.h"
#include "lobby/diary/DiaryViews.h"
#include "shell/GameTest.h"
#include "support/Allocations.h"
#include "support/Sheets.h"
#include "windows/tooltip/UITooltipView.h"

#include <glm/geometric.hpp>

#include <climits>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

using Lines = std::vector<std::string>;

// Compared with the first label of a page, so the line break and the quotation marks must match
// the text on screen exactly.
constexpr auto Market = "Chapter 1:\n\"Market Lane\"";
constexpr auto Harbour = "Chapter 2:\n\"Herring Harbour\"";
constexpr auto Woods = "Chapter 3:\n\"Lantern Woods\"";
constexpr auto ComingSoon = "Coming soon";

// Both points have the same height, so a fling between them is purely horizontal. Right to left
// turns to the next page, left to right to the one before.
constexpr Vector2 LeftOfPage{130, 600};
constexpr Vector2 RightOfPage{450, 600};

// Holds the helpers that put the diary on screen and the ones that read it back.
class DiaryTest : public GameTest
{
protected:
    using Progress = std::vector<std::pair<std::string, int>>;

    /// Starts the game on a save with those chapters unlocked at those episodes, and goes to the diary.
    void Open(const Progress& progress, Vector2Int screenSize = {540, 960})
    {
        // The first start is there to load a save that can be edited; the second reads the edited
        // one back. Chapters not named in the progress keep the state that the save gives them.
        Start();
        GameProgressUserModel& saved = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
        for (const auto& [season, episode] : progress)
            saved.GetOrUnlockSeasonUserModel(GameModeType::Classic, season)->SetEpisodeNumber(episode);
        // The edits exist in the first run's memory, so they must be saved before the next Start
        // destroys that run.
        Service<ISaveTriggerProvider>().RequestSave();
        Start(Playtest::PointerKind::Finger, screenSize);
        GoToDiary();
    }

    void GoToDiary()
    {
        Map().PressTab("Diary");
        Me().Wait(0.5s);
    }

    /// Builds the open diary anew, with those in place of the game's own services.
    template <class... Services>
    void Rebuild(Services&... services)
    {
        // The parent is taken first, because it can't be reached through the book once the book is
        // destroyed. Destroying at once also keeps Find from coming upon the old book after the
        // new one is made.
        Node& screen = *Book().HostObject().Parent();
        Book().HostObject().DestroyImmediate();
        Service<SceneContainers>().Project().Create<DiaryContentFactory>(services...)->Create(screen);
        Me().Wait(0.1s);
    }

    void Swipe(Vector2 from, Vector2 to)
    {
        // The second of waiting lets the turn come to rest; OpenPage throws while the book lies
        // between two pages.
        Me().Fling(from, to);
        Me().Wait(1s);
    }

    DiaryFacadeView& Book() { return *Me().Find<DiaryFacadeView>(); }
    Rect OnScreen(const Node& node) { return Me().Game().Rendering().ScreenRectOf(node); }
    int StoryLength() { return Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount("market"); }

    /// The page that fills the book, whose bullet must be the only one on.
    Node& OpenPage()
    {
        // A page counts as open when its centre is within one unit of the viewport's centre, which
        // leaves room for rounding but not for a page still moving.
        const Vector2 middle = Me().CentreOf(Book().ScrollRect->Viewport()->HostObject());
        const auto pages = Book().PagesParent->Children();
        const auto open = std::ranges::find_if(
            pages, [&](const auto& page) { return glm::distance(Me().CentreOf(*page), middle) < 1; });
        if (open == pages.end())
            throw std::runtime_error{"The book is between two pages"};

        // Bullets are matched to pages by sibling index, so both must be in the same order and
        // equal in number. A mismatch is reported without stopping the test, and the page is still
        // returned.
        const auto bullets = Book().Pagination->GetComponentsInChildren<Toggle>();
        EXPECT_EQ(bullets.size(), pages.size());
        for (const Ref<Toggle>& bullet : bullets)
            EXPECT_EQ(bullet->IsOn(), bullet->HostObject().SiblingIndex() == (*open)->SiblingIndex());
        return **open;
    }

    DiaryPageView& Chapter() { return *OpenPage().GetComponent<DiaryPageView>(); }
    // Relies on the heading being the first label of the page. A page without labels makes at
    // throw.
    std::string Heading() { return WordsOn(OpenPage()).at(0); }
    auto Markers() { return OpenPage().GetComponentsInChildren<DiaryEpisodeCompletionMarker>(); }

    static Lines WordsOn(Node& node)
    {
        Lines words;
        for (const Ref<Label>& label : node.GetComponentsInChildren<Label>())
            words.push_back(label->Text());
        return words;
    }

    /// Empty when it shows none.
    static std::string PictureOf(const DiaryRecordView& record)
    {
        return record.Image->IsRunning() ? record.Image->CurrentSprite()->Name() : "";
    }

    // The amounts as the tooltip should write them, in the order of the sheet. An unknown ID
    // throws from at, and a reward that is not an AReward throws from the cast.
    Lines AmountsOf(const std::string& rewardID)
    {
        Lines amounts;
        const auto& rewards = Service<ISheetDataProvider<InGameRewardsSheetData>>().SheetData();
        for (const auto& reward : rewards.at(rewardID)->Rewards())
            amounts.push_back(std::to_string(dynamic_cast<const AReward&>(*reward).Value()));
        return amounts;
    }

    // Covers all pages of the book, not just the open one. Text may shrink to fit, so two things
    // are checked: that it did not shrink below the given size, and that its last letter still
    // lies inside the text area.
    void ExpectAllTextToFit(float smallestFont)
    {
        for (const Ref<Label>& label : Book().HostObject().GetComponentsInChildren<Label>())
        {
            SCOPED_TRACE(label->Text());
            EXPECT_GE(label->FittedFontSize(), smallestFont);
            EXPECT_TRUE(label->TextArea().Contains(label->EndOfText()));
        }
    }
};

TEST_F(DiaryTest, OpensOnTheNewestChapterAndPagesBothWaysAsFarAsItsEnds)
{
    // The pages are Market, Harbour, Woods and the closing "Coming soon". From Woods one swipe
    // forward reaches the last page and the second stays there; of the four swipes back, the last
    // stays on Market in the same way.
    Open({{"harbour", 1}, {"woods", 1}});
    EXPECT_EQ(Heading(), Woods);
    for (const char* heading : {ComingSoon, ComingSoon})
    {
        Swipe(RightOfPage, LeftOfPage);
        EXPECT_EQ(Heading(), heading);
        // Four seconds on a page at rest must not allocate at all.
        EXPECT_EQ(AllocationsOf([&] { Me().Wait(4s); }), 0);
    }
    for (const char* heading : {Woods, Harbour, Market, Market})
    {
        Swipe(LeftOfPage, RightOfPage);
        EXPECT_EQ(Heading(), heading);
    }

    // The swipe starts on top of a marker, which reacts to taps. It must turn the page from Market
    // to Harbour and not open the marker's tooltip.
    const Vector2 marker = Me().CentreOf(Markers().back()->HostObject());
    Swipe(marker, marker - Vector2{200, 0});
    EXPECT_EQ(Heading(), Harbour);
    EXPECT_FALSE(Me().Find<UITooltipView>());

    // Leaving in the middle of a turn.
    Me().Fling(RightOfPage, LeftOfPage);
    // No wait comes between the fling and the tab, so the page is still moving when the diary is
    // left. Coming back must show the newest chapter at rest, or OpenPage throws.
    Map().PressTab("Home");
    GoToDiary();
    EXPECT_EQ(Heading(), Woods);
}

TEST_F(DiaryTest, EndsBeforeTheFirstLockedChapter)
{
    // Woods is unlocked but Harbour before it is not, so the book stops after Market and Woods
    // gets no page.
    Open({{"woods", 1}});
    EXPECT_EQ(Heading(), Market);
    Swipe(RightOfPage, LeftOfPage);
    EXPECT_EQ(Heading(), ComingSoon);
}

TEST_F(DiaryTest, EachMarkerShowsWhatItsEpisodeEarns)
{
    // Episode 2 is the next to play, so episode 1 is the one finished and just the first marker is
    // ticked.
    Open({{"market", 2}});
    ASSERT_THAT(Markers(), SizeIs(StoryLength()));
    for (const Ref<DiaryEpisodeCompletionMarker>& marker : Markers())
    {
        const bool isLast = marker == Markers().back();
        EXPECT_EQ(marker->Completed->IsActive(), marker == Markers().front());
        EXPECT_EQ(marker->Final->IsActive(), isLast);

        // Near the corner of a touch area of 144 units, which no neighbour may cover.
        Me().Tap(Me().CentreOf(marker->HostObject()) + Vector2{35});
        Me().Wait(0.3s);
        Node& tooltip = Me().Find<UITooltipView>()->HostObject();
        // The last marker stands for the end of the chapter and pays by another row of the rewards
        // sheet than the rest.
        EXPECT_EQ(WordsOn(tooltip), AmountsOf(isLast ? "reward_chapter_finish" : "reward_narrative_episode_finish"));
        // It was a little smaller under the finger.
        EXPECT_LT(glm::distance(Vector2{tooltip.Position()}, marker->NonCompleted->WorldPointAt({0.5f, 1})), 0.1f);
    }
    // The tooltip of the last marker is still up here, so this covers the page together with a
    // tooltip.
    EXPECT_EQ(AllocationsOf([&] { Me().Wait(4s); }), 0);

    Map().PressTab("Home");
    EXPECT_FALSE(Me().Find<UITooltipView>());
}

TEST_F(DiaryTest, TheClosingRecordReplacesTheBarOnceTheWholeStoryIsDone)
{
    // This start is needed just to ask for the story's length, which is kept as a plain number
    // because Open replaces the run in each round.
    Start();
    const int last = StoryLength();
    // The saved number is the next episode to play. With a story of 10 episodes, 10 means that the
    // last is still to be done and 11 that all are. The two extremes check that no arithmetic on
    // the number overflows into the wrong state.
    for (const auto [episode, isFinished] :
         {std::pair{INT_MIN, false}, {last, false}, {last + 1, true}, {INT_MAX, true}})
    {
        SCOPED_TRACE(episode);
        Open({{"market", episode}});
        // The diary opens on the newest chapter, which need not be Market, so the book is paged
        // back to its first page.
        while (Book().PageSnap->CurrentPage() > 0)
            Swipe(LeftOfPage, RightOfPage);

        const DiaryPageData& records = *Service<ISheetDataProvider<DiaryPageData>>().SheetData().at("diary_market");
        const Lines words = WordsOn(OpenPage());
        EXPECT_EQ(Chapter().StartRecordView->Text->Text(), records.Start());
        // The bool counts as 0 or 1: the closing words must appear exactly once when the story is
        // done and not at all before.
        EXPECT_EQ(std::ranges::count(words, records.End()), isFinished);
        EXPECT_EQ(std::ranges::count(words, "Completed"), isFinished);
        EXPECT_EQ(PictureOf(*Chapter().StartRecordView), "market_preview_circle");
        EXPECT_EQ(PictureOf(*Chapter().EndRecordView), isFinished ? "tea_set_ui" : "");
        EXPECT_THAT(Markers(), SizeIs(isFinished ? 0 : last));
    }
}

TEST_F(DiaryTest, CatchesUpAfterAnEpisodeWhoseSceneHasTheRoundPicturesToo)
{
    // Play moves the progress on to episode 2, which completes episode 1 during this run. The
    // diary has to show that without a restart.
    Start();
    Play(2);
    // Makes sure that the case is really set up: the episode's scene has the round pictures loaded
    // too, and leaving it must not cost the diary its own.
    EXPECT_TRUE(Service<IAssetsProvider>().HasAsset<Sprite>("harbour_preview_circle"));
    Leave();
    GoToDiary();
    EXPECT_TRUE(Markers().front()->Completed->IsActive());
    EXPECT_EQ(PictureOf(*Chapter().StartRecordView), "market_preview_circle");
}

TEST_F(DiaryTest, LeavesOutAKeepsakeThatIsUnknownOrNotLoaded)
{
    // Such a high episode brings out the closing record, the one that carries the keepsake's
    // picture.
    Open({{"market", 99}});
    // The three sheets are an empty one, one whose row is not marked as main, and one whose main
    // row names a field item without a picture. In each case the record must keep its text and
    // show no image.
    for (const char* rows : {R"({})", R"({"cup": {"ID": "cup", "CollectionID": "collection_market"}})",
                             R"({"tea_set": {"ID": "tea_set", "FieldItemID": "undrawn", "IsMain": true,
                                             "CollectionID": "collection_market"}})"})
    {
        SCOPED_TRACE(rows);
        CollectionItemDataProvider collections{*SheetOf<CollectionItemData>(rows)};
        Rebuild(collections);
        const DiaryRecordView& record = *Me().Find<DiaryPageView>()->EndRecordView;
        EXPECT_TRUE(record.Text->IsRunning());
        EXPECT_EQ(PictureOf(record), "");
    }
}

TEST_F(DiaryTest, ShowsAChapterWithoutPictureOrRecordsAndShrinksLongWords)
{
    // Stands in for the game's chapters with a single one. It gives the same row for whatever ID
    // is asked and reports no chapter before it.
    struct OneChapter final : ISeasonDataProvider
    {
        SheetRow<ISeasonData> GetSeasonData(const std::string&, GameModeType) const override { return Rows[0]; }
        const std::vector<SheetRow<ISeasonData>>& All(GameModeType) const override { return Rows; }
        SheetRow<ISeasonData> TryGetPrevious(const ISeasonData&) const override { return nullptr; }

        std::vector<SheetRow<ISeasonData>> Rows{
            SheetOf<SeasonClassicData>(
                R"({"moor": {"ID": "moor", "Localization": "The Long Way Round by Whistling Moor and Back"}})")
                ->Data()[0]};
    } seasons;
    Open({{"moor", 1}});

    // No row of the records sheet belongs to this chapter, so the text that the prefab came with
    // must stay.
    Rebuild(seasons);
    EXPECT_EQ(Chapter().StartRecordView->Text->Text(), Book().DiaryPageViewPrefab->StartRecordView->Text->Text());

    // The sentence is 29 characters long, so the loop stops after 14 copies, at 406 characters.
    std::string tale;
    while (tale.size() < 400)
        tale += "It rained, and we walked on. ";
    // Two rows claim the same chapter. The first one must win, so "Second" may not turn up among
    // the words below.
    const auto records = SheetOf<DiaryPageData>(R"({"a": {"SeasonID": "moor", "Start": "First", "End": ")" + tale +
                                                R"("}, "b": {"SeasonID": "moor", "Start": "Second"}})");
    Rebuild(seasons, *records);
    EXPECT_THAT(WordsOn(OpenPage()), ElementsAre(HasSubstr("Whistling Moor"), "First", tale, "Completed"));
    EXPECT_EQ(PictureOf(*Chapter().StartRecordView), "");
    // The limit is lower than the 34 asked of the game's own records, since this heading and tale
    // are far longer.
    ExpectAllTextToFit(26);
}

TEST_F(DiaryTest, EveryRecordFitsItsNoteInLettersLargeEnoughToRead)
{
    // The first two rounds try a tall narrow screen and a wide one with the stories just begun.
    // The third uses the default size with a high episode, so that the closing records are
    // measured too.
    for (const auto& [size, episode] : {std::pair{Vector2Int{540, 1260}, 1}, {{720, 960}, 1}, {{540, 960}, 99}})
    {
        Open({{"market", episode}, {"harbour", episode}, {"woods", episode}, {"station", episode}}, size);
        ExpectAllTextToFit(34);
    }
}
}
}
