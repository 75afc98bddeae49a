#pragma once

#include <array>
#include <string_view>

namespace Vasker::Data
{
/// Every container with every member, as players' saves have them. Add to it, but never change what is there.
inline constexpr std::array<std::string_view, 7> HandWrittenEntries{
    R"({"UniqKey":"OneTimeEventsUserData","Data":{
        "CompletedEvents":["Cluster1Passed","shown_unlocked_season_with_index_3","{\"UniqKey\":\"é\"}"]}})",

    R"({"Data":{
        "amounts":{"0":{"Value":1250,"HasValue":true}},
        "OnValuableChanged":{"HasObservers":false}},"UniqKey":"CurrenciesStorageUserData"})",

    R"({"UniqKey":"BoostersStorageUserData","Data":{
        "amounts":{"2":{"Value":0,"HasValue":true},"0":{"Value":3,"HasValue":true},"1":{"Value":4,"HasValue":true}},
        "OnValuableChanged":{"HasObservers":false}}})",

    R"({"UniqKey":"BoostersUnlockedUserData","Data":{
        "_unlockedBoosters":[1,0],"_usedTimes":{"0":{"Value":2,"HasValue":true}}}})",

    R"({"UniqKey":"GameProgressUserData","Data":{
        "_gameModeUserModelClassic":{"seasonUserModels":[
          {"SeasonID":"season_2","EpisodeNumber":7,"_episodeUserModelBase":{"Number":6,"_episodeItemsUserModel":{
            "SingleSearchedItemModels":[
              {"ID":"apple","IndexInGroupWithSameID":0,
               "_isFound":{"Value":true,"HasValue":true},"_isMarked":{"Value":false,"HasValue":true}},
              {"ID":"apple","IndexInGroupWithSameID":1,
               "_isFound":{"Value":false,"HasValue":true},"_isMarked":{"Value":true,"HasValue":true}}],
            "ProducerModels":[
              {"ItemsInside":[
                {"IsProduced":true,"ID":"egg","IndexInGroupWithSameID":0,
                 "_isFound":{"Value":true,"HasValue":true},"_isMarked":{"Value":false,"HasValue":true}},
                {"IsProduced":false,"ID":"egg","IndexInGroupWithSameID":1,
                 "_isFound":{"Value":false,"HasValue":true},"_isMarked":{"Value":false,"HasValue":true}}],
               "ProducerConfig":{"ID":"nest","SearchedItemId":"egg"},
               "isMarked":{"Value":true,"HasValue":true},"Produced":{"HasObservers":false}}]}}},
          {"SeasonID":"season_1","EpisodeNumber":1,"_episodeUserModelBase":{"Number":1,"_episodeItemsUserModel":{
            "SingleSearchedItemModels":[],"ProducerModels":[]}}}]},
        "_gameModeUserModelPremium":{"seasonUserModels":[
          {"SeasonID":"premium_1","EpisodeNumber":2,"_episodeUserModelBase":{"Number":2,"_episodeItemsUserModel":{
            "SingleSearchedItemModels":[],"ProducerModels":[]}}}]}}})",

    R"({"UniqKey":"CollectionsUserData","Data":{
        "Collections":{
          "c2":{"_isClaimed":true,"CollectionID":"c2","Items":[
            {"ItemID":"i3","IsFound":{"Value":true,"HasValue":true},
             "IsShownAsFoundInWindow":{"Value":true,"HasValue":true}}]},
          "c1":{"_isClaimed":false,"CollectionID":"c1","Items":[
            {"ItemID":"i1","IsFound":{"Value":true,"HasValue":true},
             "IsShownAsFoundInWindow":{"Value":false,"HasValue":true}},
            {"ItemID":"i2","IsFound":{"Value":false,"HasValue":true},
             "IsShownAsFoundInWindow":{"Value":false,"HasValue":true}}]}},
        "NotShownInWindowItemExists":{"Value":true,"HasValue":true}}})",

    R"({"UniqKey":"DialoguesPlayedUserData","Data":{"_seasonDialoguesProgresses":{
        "season_1":{"ShownSeasonStartDialogueID":"s1_start","ShownEpisodeStartDialogueID":"s1_e4",
                    "ShownSeasonFinishDialogueID":"s1_finish"},
        "season_2":{"ShownSeasonStartDialogueID":"s2_start","ShownEpisodeStartDialogueID":null,
                    "ShownSeasonFinishDialogueID":null}}}})"};
}
