/*
 * Checks the player's progress as a whole: seasons unlocked per game mode, the JSON form of a save
 * and what is rescued from a damaged one. Progress leads from a game mode to its seasons, from a
 * season to its running episode and from there to the items. The tests fill that chain through the
 * unlocking calls or from JSON, then compare it as short strings, as written text or by walking
 * the items.
 */
#include "core/errors/Errors.h"
#include "data/progress/GameProgressUserModel.h"
#include "engine/json/JsonMapping.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum GameModeType;
using testing::ElementsAre;
using testing::IsEmpty;

// Names and order of the members are those that the model writes, since the round trip compares
// texts. The producer's config holds no count; its total of 2 comes from the two items inside.
constexpr std::string_view Saved = R"({
  "_gameModeUserModelClassic": {"seasonUserModels": [
    {"SeasonID": "wood", "EpisodeNumber": 3, "_episodeUserModelBase": {"Number": 7, "_episodeItemsUserModel": {
      "SingleSearchedItemModels": [
        {"ID": "kite", "IndexInGroupWithSameID": 1,
         "_isFound": {"Value": true, "HasValue": true}, "_isMarked": {"Value": false, "HasValue": true}}],
      "ProducerModels": [
        {"ItemsInside": [
           {"ID": "key", "IndexInGroupWithSameID": 0, "_isFound": {"Value": false, "HasValue": true},
            "_isMarked": {"Value": true, "HasValue": true}, "IsProduced": true},
           {"ID": "key", "IndexInGroupWithSameID": 1, "_isFound": {"Value": false, "HasValue": true},
            "_isMarked": {"Value": false, "HasValue": true}, "IsProduced": false}],
         "ProducerConfig": {"ID": "box", "SearchedItemId": "key"},
         "isMarked": {"Value": true, "HasValue": true}, "Produced": {"HasObservers": false}}]}}}]},
  "_gameModeUserModelPremium": {"seasonUserModels": [
    {"SeasonID": "castle", "EpisodeNumber": 1, "_episodeUserModelBase": {"Number": 1, "_episodeItemsUserModel": {
      "SingleSearchedItemModels": [], "ProducerModels": []}}}]}})";

/// The ID and the episode number of each, such as "wood 3".
std::vector<std::string> ClassicSeasons(const GameProgressUserModel& progress)
{
    std::vector<std::string> seasons;
    for (const auto& season : progress.GameModeUserModel(Classic).SeasonUserModels())
        seasons.push_back(season->SeasonID() + " " + std::to_string(season->EpisodeNumber()));
    return seasons;
}

/// Gives how many problems there were.
std::size_t LoadClassicSeasons(GameProgressUserModel& progress, const std::string& seasons)
{
    // The argument is the inside of a JSON array, so it may list several seasons, separated by
    // commas.
    const Json json = Json::Parse(R"({"_gameModeUserModelClassic": {"seasonUserModels": [)" + seasons + "]}}");
    return SalvageFromJson(json, progress).size();
}

TEST(GameProgress, KeepsEachModesSeasonsInTheOrderTheyWereUnlocked)
{
    GameProgressUserModel progress;
    const auto first = progress.GetOrUnlockSeasonUserModel(Classic, "b");
    // Asking for "b" again returns the season that exists and doesn't move it, so "c" remains the
    // latest unlocked.
    for (const char* id : {"a", "c", "b"})
        progress.GetOrUnlockSeasonUserModel(Classic, id);
    // The pointer from the first unlock shares the season with the progress, so the new number
    // shows up there.
    first->SetEpisodeNumber(4);

    EXPECT_EQ(progress.GetCurrentLevelInSeason(Classic, "b"), 4);
    // Season IDs are matched with their case. "B" was never unlocked, and a season without
    // progress is at level 1.
    EXPECT_EQ(progress.GetCurrentLevelInSeason(Classic, "B"), 1);
    EXPECT_THAT(ClassicSeasons(progress), ElementsAre("b 4", "a 1", "c 1"));
    EXPECT_EQ(progress.GetLatestUnlockedSeason(Classic)->SeasonID(), "c");
    EXPECT_TRUE(progress.IsSeasonUnlocked(Classic, "a"));
    EXPECT_FALSE(progress.IsSeasonUnlocked(Premium, "a"));
    EXPECT_THROW(progress.LatestUnlockedSeasonUserModel(Premium), std::logic_error);
    // The value lies outside the modes in use and is refused instead of being mapped to one of
    // them.
    EXPECT_THROW(progress.GameModeUserModel(GameModeType{2}), ArgumentOutOfRange);
}

TEST(GameProgress, ReadsASaveAndWritesItBackUnchanged)
{
    GameProgressUserModel progress;
    EXPECT_THAT(SalvageFromJson(Json::Parse(Saved), progress), IsEmpty());

    // Both sides go through Text, so the layout of the literal above doesn't matter, but the order
    // of members does.
    EXPECT_EQ(ToJson(progress).Text(), Json::Parse(Saved).Text());
    EXPECT_THAT(ClassicSeasons(progress), ElementsAre("wood 3"));
    const auto items = progress.GetLatestUnlockedSeason(Classic)->EpisodeUserModel()->EpisodeItemsUserModel();
    EXPECT_TRUE(items->SingleSearchedItemModels().at(0)->IsSearchedItemFound().Value());
    const auto box = items->ProducerModels().at(0);
    EXPECT_EQ(box->TotalCount(), 2);
    // The first key is out of the box and not found yet; the second is still inside and so isn't
    // listed.
    EXPECT_THAT(box->ProducedNotFoundItems(), ElementsAre(box->ItemsInside()[0]));
}

TEST(GameProgress, CompletingAnEpisodeMovesOnAndLeavesTheOldItemsToWhoeverHoldsThem)
{
    GameProgressUserModel progress;
    FillFromJson(Json::Parse(Saved), progress);
    const auto season = progress.GetLatestUnlockedSeason(Classic);
    // This pointer keeps the old items alive after the season has let go of them.
    const auto running = season->EpisodeUserModel()->EpisodeItemsUserModel();

    // The result is the number of the next episode, here 3 + 1. The inner Number goes up as well,
    // from 7 to 8, and the items start out empty.
    EXPECT_EQ(season->CompleteEpisode(), 4);

    EXPECT_EQ(running->SingleSearchedItemModels().size(), 1u);
    EXPECT_EQ(ToJson(progress).Find("_gameModeUserModelClassic")->Text(),
              R"({"seasonUserModels":[{"SeasonID":"wood","EpisodeNumber":4,"_episodeUserModelBase":{"Number":8,)"
              R"("_episodeItemsUserModel":{"SingleSearchedItemModels":[],"ProducerModels":[]}}}]})");
    EXPECT_THROW(season->EpisodeUserModel()->SetEpisodeItemsUserModel(nullptr), InvalidCast);
}

TEST(GameProgress, KeepsEverySeasonThatHasAnIDAndGivesItAnEpisodeThatExists)
{
    GameProgressUserModel progress;
    // Of the nine entries the five with a text as ID are kept. Numbers below 1 and the text "9"
    // become episode 1. The keys of "hollow" match in spite of their case, so its 6 is read.
    const std::size_t problems = LoadClassicSeasons(progress, R"(
        {"SeasonID": "zero", "EpisodeNumber": 0}, {"SeasonID": "negative", "EpisodeNumber": -2147483648},
        {"SeasonID": "text", "EpisodeNumber": "9"}, null, {"EpisodeNumber": 5}, {"SeasonID": null}, {"SeasonID": 4},
        {"episodenumber": 6, "seasonid": "hollow", "_episodeUserModelBase": null},
        {"SeasonID": "last", "EpisodeNumber": 2147483647, "_episodeUserModelBase": {"Number": 2147483647}})");

    EXPECT_EQ(problems, 5u);
    EXPECT_THAT(ClassicSeasons(progress), ElementsAre("zero 1", "negative 1", "text 1", "hollow 6", "last 2147483647"));
    // Completing must work even for "hollow", whose episode was null. The largest int stays where
    // it is instead of overflowing, while the others go up by one.
    for (const auto& season : progress.GameModeUserModel(Classic).SeasonUserModels())
        season->CompleteEpisode();
    EXPECT_THAT(ClassicSeasons(progress), ElementsAre("zero 2", "negative 2", "text 2", "hollow 7", "last 2147483647"));
}

TEST(GameProgress, LeavesNoHolesInADamagedItemState)
{
    GameProgressUserModel progress;
    // The null and the 7 are dropped from the list of loose items, while the kite stays although
    // its flags are unusable. The second producer remains without items, and the third keeps its
    // key and loses the null.
    LoadClassicSeasons(progress, R"({"SeasonID": "wood", "_episodeUserModelBase": {"_episodeItemsUserModel": {
        "SingleSearchedItemModels": [null, 7, {"ID": "kite", "_isFound": null, "_isMarked": {"Value": "yes"}}],
        "ProducerModels": [
            null,
            {"ItemsInside": null, "ProducerConfig": null, "isMarked": null, "Produced": null},
            {"ItemsInside": [null, {"ID": "key", "IndexInGroupWithSameID": [], "_isFound": null}]}]}}})");
    const auto items = progress.GetLatestUnlockedSeason(Classic)->EpisodeUserModel()->EpisodeItemsUserModel();

    std::vector<std::string> found;
    for (const auto& producer : items->ProducerModels())
    {
        // Marking and producing run on the damaged producers too, so a flag or stream left null
        // would show here. The key has to be produced, or the list below wouldn't contain it.
        producer->Mark();
        producer->Produce();
    }
    for (const auto& item : items->AllNotFoundSearchedItemsIncludingProduced())
    {
        item->Find();
        found.push_back(item->ID());
    }

    EXPECT_THAT(found, ElementsAre("kite", "key"));
    // The found flags that were null or unreadable in the save have to work again: once set, they
    // take both items off the list.
    EXPECT_THAT(items->AllNotFoundSearchedItemsIncludingProduced(), IsEmpty());
}
}
}
