/*
 * Builds a chapter progress view from inline markup, calls its Setup and checks what it then
 * shows: the size of the fill image and the active child nodes of the episode markers. Make
 * replaces View with a fresh one, so it has to come before Setup. Results are read through
 * Markers, which runs frames first, and Looks turns them into one string. The second test feeds in
 * broken markup or numbers and compares the messages that are logged.
 */
#include "lobby/diary/DiaryChapterProgressView.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/Sheets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

constexpr auto Bar = R"(<Node name="Bar" size="800 40"><Node name="Fill" size="800 30"/></Node>)";
constexpr auto Marker = R"(<Node name="Marker" size="90 90" anchor="1 1" pivot="0 0" position="5 12">
    <DiaryEpisodeCompletionMarker Completed="x" NonCompleted="o" Final="F"/>
    <Node name="x"/><Node name="o" size="90 90"/><Node name="F"/></Node>)";

class DiaryProgressTest : public EngineTest
{
protected:
    DiaryProgressTest()
    {
        BindSheet<InGameRewardsSheetData>(Services,
                                          R"({"reward_chapter_finish": {}, "reward_narrative_episode_finish": {}})");
    }

    void Make(std::string_view bar, std::string_view marker, std::string_view fill = "Bar/Fill")
    {
        // The prefab is found by the name "Marker", so the marker markup has to give its root that
        // name. An empty fill path leaves ActiveImageProgress unassigned.
        const auto source = Read(fmt::format(
            R"(<Node><DiaryChapterProgressView ActiveImageProgress="{}" DiaryEpisodeCompletionMarkerPrefab="Marker"/>
                 {}{}</Node>)",
            fill, bar, marker));
        View = Services.Instantiate(*source)->GetComponent<DiaryChapterProgressView>();
    }

    std::vector<Ref<DiaryEpisodeCompletionMarker>> Markers()
    {
        RunFrames();
        return View->HostObject().Find("Bar")->GetComponentsInChildren<DiaryEpisodeCompletionMarker>();
    }

    /// The names of what the markers show.
    std::string Looks()
    {
        // One letter per marker as long as a single look is active: 3 of 8 reads "xxxooooF", and a
        // marker showing nothing adds nothing.
        std::string looks;
        for (const auto& marker : Markers())
        {
            for (const auto& look : marker->HostObject().Children())
                looks += look->IsActive() ? look->Name() : "";
        }
        return looks;
    }

    Container Services{&ActiveScene()};
    Ref<DiaryChapterProgressView> View;
};

TEST_F(DiaryProgressTest, FillsItsShareAndPutsAMarkerAtTheEndOfEachEpisode)
{
    struct Case
    {
        int Current, Total;
        float Fill;
        const char* Looks;
    };
    Make(Bar, Marker);
    // All cases go through the same view, so the markers must shrink from eight to four, two and
    // one with none left over. 3 of 8 fills 800 * 3 / 8 = 300; a negative count fills nothing and
    // one above the total fills all 800. The last marker keeps its final look even when everything
    // is complete.
    for (const auto [current, total, fill, looks] :
         {Case{3, 8, 300, "xxxooooF"}, {INT_MIN, 4, 0, "oooF"}, {INT_MAX, 2, 800, "xF"}, {0, 1, 0, "F"}})
    {
        SCOPED_TRACE(looks);
        View->Setup(current, total);
        EXPECT_EQ(View->ActiveImageProgress->Size(), Vector2(fill, 30));
        EXPECT_EQ(Looks(), looks);
        // The bar is centred on zero, so its left edge is at -400: episode 1 of 8 ends at 100 -
        // 400 = -300 and the last at 400. The prefab's x of 5 leaves no trace, while its y of 12
        // becomes the height of the centre.
        for (int episode = 1; const auto& marker : Markers())
            EXPECT_EQ(marker->Transform().Rectangle()->WorldRect().Center(),
                      Vector2(800 * episode++ / total - 400, 12));
    }
}

TEST_F(DiaryProgressTest, SaysWhatIsWrongAndGoesOn)
{
    LogCapture warnings{LogLevel::Warning};
    Make(Bar, Marker);
    View->Setup(0, 0);
    EXPECT_THAT(warnings.Take(), ElementsAre("Total must be > 0."));

    Make(Bar, Marker, "");
    View->Setup(1, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("ActiveImageProgress is not assigned."));

    // Unlike the shared Bar this one has no size, which is enough for it to be refused as a
    // parent.
    Make(R"(<Node name="Bar"><Node name="Fill" size="800 30"/></Node>)", Marker);
    View->Setup(1, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find suitable parent for markers."));

    // The error comes once per marker, so a total of 2 gives two, and no marker may stay behind
    // under the bar.
    Make(Bar, R"(<Node name="Marker"><DiaryEpisodeCompletionMarker Final="."/></Node>)");
    View->Setup(1, 2);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each("Prefab missing RectTransform.")));
    EXPECT_THAT(Markers(), IsEmpty());

    // With no looks named for completed and open episodes, the first two of the three markers add
    // no letter.
    Make(Bar, R"(<Node name="Marker" size="9 9"><DiaryEpisodeCompletionMarker Final="F"/><Node name="F"/></Node>)");
    View->Setup(1, 3);
    EXPECT_EQ(Looks(), "F");
}
}
}
