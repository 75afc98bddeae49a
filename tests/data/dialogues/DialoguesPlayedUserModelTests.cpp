/*
 * Checks that asking for a season's dialogue progress creates the record on demand and returns a
 * reference into the model.
 */
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "engine/json/JsonMapping.h"

#include <gtest/gtest.h>

namespace Vasker::Data
{
namespace
{
TEST(DialoguesPlayedUserModel, AskingAboutAChapterAddsItsRecordWithNullsForWhatWasNotShown)
{
    DialoguesPlayedUserModel model;
    SeasonDialoguesProgress& progress = model.GetDialoguesProgressFor("season_1");
    // The second call finds the same record, so the change shows through the reference taken
    // before.
    model.GetDialoguesProgressFor("season_1").ShownEpisodeStartDialogueID = "hello";

    EXPECT_EQ(progress.ShownEpisodeStartDialogueID, "hello");
    EXPECT_EQ(ToJson(model).Text(), R"({"_seasonDialoguesProgresses":{"season_1":{"ShownSeasonStartDialogueID":null,)"
                                    R"("ShownEpisodeStartDialogueID":"hello","ShownSeasonFinishDialogueID":null}}})");
}
}
}
