/*
 * Builds a small content folder that passes the audit, breaks it in a chosen way, and compares the
 * audit's faults with the expected text. The fixture's constructor writes the tables, drawings and
 * one episode; a test then overwrites some of them and calls Audit, which packs the sources and
 * runs the checks. Faults come back as one string, with counts in an optional report. Geometry,
 * table references and the reuse of earlier results are covered in turn.
 */
#include "audit/ContentAudit.h"
#include "support/ContentTest.h"

namespace Vasker::Audit
{
namespace
{
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string Table(std::string_view rows)
{
    // Doubled braces are fmt's escape for literal ones, so empty rows give {"sheetData": {}}, a
    // table that exists but has no entries.
    return fmt::format(R"({{"sheetData": {{{}}}}})", rows);
}

/// A village of one fair episode, and a HUD like the game's: a button at the top left, the boosters' column at the
/// lower right, and the goals' panel along the bottom. The tables are whole.
class ContentAuditTest : public Engine::ContentTest
{
protected:
    // The result has no faults of its own. A test can therefore put down each fault that it sees
    // to what it has overwritten.
    ContentAuditTest()
    {
        Write("manifest.xml", R"(<Manifest>
            <Folder path="*" bundle="{1}"/>
            <Folder path="resources" builtIn="true" address="{path}"/>
            <Folder path="episodes/*" address="AllClassicEpisodesPrefabs/{1}/{name}.prefab"/>
        </Manifest>)");
        // The boosters' column starts 362 above the bottom edge and is 524 high, so it ends at
        // 886. The bottom panel ends at 300, which leaves a gap of 62 between the two.
        Write("scenes/Game.xml", R"(<Scene>
            <Node name="Camera"><Camera orthographicSize="9.6"/></Node>
            <Node name="Hud">
              <Canvas mode="Camera" camera="../Camera" sortingLayer="HUD"/>
              <HudFacade RootCanvasRectTransform="." SafeArea="Safe" TopPanel="Safe/Top" BottomPanel="Safe/Bottom"
                         BoostersPanel="Safe/Boosters"/>
              <Node name="Safe" inset="0">
                <SafeArea/>
                <Node name="Top" anchor="0 1 1 1" pivot="0.5 1" size="0 190">
                  <Node name="Home" anchor="0 1" size="170 170" position="103 -103"/>
                </Node>
                <Node name="Boosters" anchor="1 0" pivot="1 0" size="160 524" position="-20 362"/>
                <Node name="Bottom" anchor="0 0 1 0" pivot="0.5 0" size="0 300"/>
              </Node>
            </Node></Scene>)");
        // Each stands on its foot, as props do.
        WriteDrawings("#c8793a");
        Write("field/Crate.xml",
              R"(<Node><SpriteRenderer sprite="crate"/><BoxCollider2D/><SearchedItemView ID="crate"/></Node>)");
        Write("field/Jar.xml",
              R"(<Node><SpriteRenderer sprite="jar"/><BoxCollider2D/><SearchedItemView ID="jar"/></Node>)");
        // Comes with nothing extra; a test that calls it again replaces the same file.
        WriteEpisode("");
        // What a chapter that is in the game needs besides its rows.
        Write("field/alice.xml", R"(<Node><SpriteRenderer sprite="jar"/></Node>)");
        // The number is the chapter's place among the rows of SeasonClassicData. Rows that aren't
        // ready count too: a third row after one of those needs Splash_Screens_Chapter_3.
        Write("field/Splash_Screens_Chapter_1.xml", R"(<Node><SpriteRenderer sprite="ground"/></Node>)");
        Write("field/bg_music_village.sfx", "synth 0.1 sine 440\n");

        Write("resources/Profiles/ProfileSerializeModels.json", ProfileList());
        // ProfileList marks fifteen tables to be loaded, and each gets a file here. These seven
        // have no rows; the other eight are filled below.
        for (const char* empty : {"SeasonPremiumData", "ValuablesSheetData", "ValuablesMetadata", "RVAdsData",
                                  "PhraseData", "CharacterInteractionPhraseData", "DiaryPageData"})
            WriteTable(empty, "");
        // With the status "InGame" the chapter needs its splash and tune, which are written above.
        WriteTable("SeasonClassicData", R"("village": {"ID": "village", "Character": "alice", "Status": "InGame"})");
        WriteTable("CharacterSheetData", R"("alice": {"ID": "alice", "Name": "Alice"})");
        // The item that an episode awards has to be one of its goals, and WriteEpisode places a
        // jar.
        WriteTable(
            "EpisodeData",
            R"("village_1": {"ID": "village_1", "Season": "village", "EpisodeNumber": 1, "CollectionItem": "jar"})");
        WriteTable("ItemData",
                   R"("crate": {"ID": "crate", "ItemName": "Crate"}, "jar": {"ID": "jar", "ItemName": "Jar"})");
        WriteTable("CollectionItemData",
                   R"("jar": {"ID": "jar", "FieldItemID": "jar", "CollectionID": "collection_village"})");
        WriteTable("InGameRewardsSheetData",
                   R"("reward_narrative_episode_finish": {"ID": "reward_narrative_episode_finish"},
            "reward_standard_episode_finish": {"ID": "reward_standard_episode_finish"},
            "reward_chapter_finish": {"ID": "reward_chapter_finish"},
            "reward_completed_collection": {"ID": "reward_completed_collection"})");
        WriteTable("ExchangeSheetData", Offer(50));
        // Due after one find, while the episode has two items. The trigger must come before the
        // last find, so adding it at 2 would be a fault.
        WriteTable("TutorialData", R"("zoom": {"ID": "zoom", "TutorialType": "Zoom",
            "Trigger": {"Season": 1, "Episode": 1, "FoundItems": 1}})");
    }

    void WriteDrawings(std::string_view crateColor) const
    {
        // The colour goes into both the crate and its icon through {0}, so a new colour changes
        // what every episode with a crate shows, while the jar stays as it was. "urn" is drawn
        // without a "urn_ui", which a test of table rows relies on.
        Write("field/art.svg", fmt::format(R"(<svg>
            <rect data-sprite="ground" x="-50" y="-100" width="100" height="100" fill="#a3cf6f"/>
            <rect data-sprite="wall" x="-80" y="-160" width="160" height="160" fill="#8a8f99"/>
            <rect data-sprite="crate" x="-40" y="-80" width="80" height="80" fill="{0}" stroke="#4a3326" stroke-width="5"/>
            <rect data-sprite="crate_ui" x="-40" y="-80" width="80" height="80" fill="{0}"/>
            <circle data-sprite="jar" cy="-40" r="40" fill="#5c9ea8" stroke="#4a3326" stroke-width="5"/>
            <circle data-sprite="jar_ui" cy="-40" r="40" fill="#5c9ea8"/>
            <circle data-sprite="village_preview_circle" r="40" fill="#5c9ea8"/>
            <circle data-sprite="village_preview" r="40" fill="#5c9ea8"/>
            <circle data-sprite="urn" cy="-40" r="40" fill="#e0b040"/>
        </svg>)",
                                           crateColor));
    }

    /// A ground of 20 by 30 with two fair items, and whatever `more` adds in front.
    void WriteEpisode(std::string_view more) const
    {
        Write("episodes/village/village_1.xml", fmt::format(R"(<Node name="Village">
            <EpisodeView/>
            <BoxCollider2D size="20 30"/>
            <Node name="Ground" position="0 -15" scale="20 30"><SpriteRenderer sprite="ground"/></Node>
            <Node name="Fair" template="Crate" position="0 0"/>
            <Node name="ByTheWell" template="Jar" position="3 8"/>
            {}
        </Node>)",
                                                            more));
    }

    static std::string Offer(int price)
    {
        // Only the price varies, so a test can take it below the lowest one allowed, which is 1.
        return fmt::format(R"("hint": {{"ID": "hint", "Spend": {{"CurrencyType": "Coin", "Value": {}}},
            "Receive": {{"BoosterType": "Hint", "Value": 1}}}})",
                           price);
    }

    void WriteTable(std::string_view name, std::string_view rows) const
    {
        Write(fmt::format("resources/Sheets/{}.json", name), Table(rows));
    }

    static std::string ProfileList()
    {
        std::string tables;
        // Each pair is a full type name and the last part of its assembly's name. The part of the
        // type after the last dot is also the table's file name, so a new entry needs a table
        // written under that name in the constructor.
        for (const auto& [type, module] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Modules.SeasonsManagement.SeasonClassicData", "Data"},
                 {"Modules.SeasonsManagement.SeasonPremiumData", "Data"},
                 {"HiddenObjectGame.GameCoreData.EpisodeData", "Data"},
                 {"HiddenObjectGame.GameCoreData.ItemData", "Data"},
                 {"Modules.GoogleSheets.ValuablesSheetData", "Data"},
                 {"Modules.Valuables.ValuablesMetadata", "Data"},
                 {"Modules.GoogleSheets.InGameRewardsSheetData", "Data"},
                 {"Modules.GoogleSheets.ExchangeSheetData", "Data"},
                 {"Modules.GoogleSheets.RVAdsData", "Data"},
                 {"DialoguesSystem.PhraseData", "Lobby"},
                 {"DialoguesSystem.CharacterSheetData", "Lobby"},
                 {"Lobby.LobbyCharactersInteractions.CharacterInteractionPhraseData", "Lobby"},
                 {"Collections.Data.CollectionItemData", "Lobby"},
                 {"Diary.Data.DiaryPageData", "Lobby"},
                 {"Modules.Tutorial.TutorialData", "Tutorials"}})
        {
            // The separator goes before each entry but the first, since JSON allows no trailing
            // comma.
            tables += fmt::format(R"({}{{"SerializableType": {{"_typeFullName": "{}", "_assembly": "Vasker.{}"}},
                "IsLoad": true}})",
                                  tables.empty() ? "" : ", ", type, module);
        }
        return fmt::format(R"({{"_profiles": [{{
            "ProfileModel": {{"Name": {{"Value": "Nookwood", "HasValue": true}},
                             "GuidString": "76939bb0-6b14-40e4-b044-1785913c80a3"}},
            "SavePathModel": {{"Path": "Resources/Sheets", "IsEditorPath": false}},
            "readWriteStrategySerializableType": {{
                "_typeFullName": "Vasker.GoogleSheets.ReadWriteStrategies.ResourcesReadWriteStrategy",
                "_assembly": "Vasker.Data"}},
            "serializationStrategySerializableType": {{
                "_typeFullName": "Vasker.GoogleSheets.SerializationStrategies.JsonSerializationStrategy",
                "_assembly": "Vasker.Data"}},
            "_containerSerializeModels": [{}]}}]}})",
                           tables);
    }

    /// Packs and checks, with the engine of the audit in place of the test's. Gives the faults, one to a line.
    std::string Audit(AuditReport* report = nullptr)
    {
        // Packing comes first, while the test's engine still runs. That engine then has to go
        // before the audit starts its own, and Restart brings it back on every way out of this
        // method.
        RunPack();
        TheEngine.reset();
        std::string faults;
        try
        {
            const AuditReport made =
                AuditContent({.Sources = Packing.Sources, .Content = Packing.Output, .Work = Packing.Work});
            if (report)
                *report = made;
        }
        catch (const AuditFailure& failure)
        {
            faults = failure.what();
            // A failed audit carries its report in the exception, so the counts can be checked in
            // that case too.
            if (report)
                *report = failure.Report;
        }
        catch (...)
        {
            // Any other exception still reaches the test, but with the engine running again as the
            // fixture expects.
            Restart();
            throw;
        }
        Restart();
        return faults;
    }
};

TEST_F(ContentAuditTest, AnItemThatIsHiddenTinyOrUnderTheHudFailsByItsFileAndPath)
{
    // A wall is 1.6 units wide and high and a crate about 0.85 with its stroke. The first wall
    // spans x -5.8 to -4.2 and y 4.9 to 6.5, so it covers the crate at (-5, 5) completely. The
    // second ends at x -4.2 while its crate spans -4.43 to -3.57, so about a quarter is covered
    // and the rest shows.
    WriteEpisode(R"(
        <Node name="Yard">
          <Node name="BehindWall" template="Crate" position="-5 5"/>
          <Node name="Wall" position="-5 4.9"><SpriteRenderer sprite="wall"/></Node>
          <Node name="HalfBehindWall" template="Crate" position="-4 -5"/>
          <Node name="Wall2" position="-5 -5.1"><SpriteRenderer sprite="wall"/></Node>
        </Node>
        <Node name="Tiny" template="Crate" position="5 5" scale="0.7"/>
        <Node name="InTheCorner" template="Crate" position="9.3 -14.9" scale="1.5"/>)");

    const std::string faults = Audit();
    const std::string file = "sources/episodes/village/village_1.xml:";
    EXPECT_THAT(faults, HasSubstr(file + "9: \"Yard/BehindWall\" (crate) shows 0% of itself"));
    // The crate's 80 pixels and its stroke of 5 make 85, or 0.85 units; a scale of 0.7 leaves
    // 0.595, printed as 0.59.
    EXPECT_THAT(faults, HasSubstr(file + "14: \"Tiny\" (crate) is 0.59 units on its longer side"));
    EXPECT_THAT(faults,
                HasSubstr("\"InTheCorner\" (crate) can't be brought clear of the HUD on a 9:21, 9:16, 3:4 screen"));
    // Most of it shows; the others are in plain sight.
    EXPECT_THAT(faults, AllOf(Not(HasSubstr("HalfBehindWall")), Not(HasSubstr("Fair")), Not(HasSubstr("ByTheWell"))));
}

TEST_F(ContentAuditTest, AProducersItemIsMeasuredWhereItComesOut)
{
    // One holds its item behind a lid until a tap takes the lid off; the other sends copies to its points.
    Write("field/Box.xml", R"(<Node>
        <BoxCollider2D size="1.6 1.6"/>
        <ProducerView ID="box" SearchedItemView="Item"/>
        <Animator start="Idle">
          <State name="Idle" loop="true" length="1"/>
          <State name="Tap"><Track node="Lid" active="0: true; 0.3: false"/></State>
        </Animator>
        <Node name="Item" template="Crate" position="0 0.3"/>
        <Node name="Lid"><SpriteRenderer sprite="wall"/></Node>
      </Node>)");
    // The points are relative to the sack, which the episode puts at (-6, -10). "InTheCorner" at
    // (15.3, -4.9) therefore lands on (9.3, -14.9), the same corner that is out of reach in the
    // test above, and with the same scale of 1.5. "Near" lands on (-7.5, -10), well inside the
    // map.
    Write("field/Sack.xml", R"(<Node>
        <BoxCollider2D size="1 1"/>
        <ProducerView ID="sack" SearchedItemView="Item" ProducingType="MoveToPoint" Points="Near; InTheCorner"/>
        <Node name="Item" template="Crate" scale="1.5"/>
        <Node name="Near" position="-1.5 0"/>
        <Node name="InTheCorner" position="15.3 -4.9"/>
      </Node>)");
    // In the box the lid covers the item completely until the "Tap" state switches it off at 0.3
    // seconds. Measured at rest, the item would show nothing of itself, so the absence of a fault
    // proves that it is measured after the tap.
    WriteEpisode(
        R"(<Node name="Box" template="Box" position="-5 5"/><Node name="Sack" template="Sack" position="-6 -10"/>)");

    const std::string faults = Audit();
    EXPECT_THAT(faults, HasSubstr("\"Sack/Item@InTheCorner\" (crate) can't be brought clear of the HUD"));
    EXPECT_THAT(faults, AllOf(Not(HasSubstr("Box/Item")), Not(HasSubstr("@Near"))));
    // Line breaks stand only between faults, so none means exactly one fault.
    EXPECT_EQ(std::ranges::count(faults, '\n'), 0) << faults;
}

TEST_F(ContentAuditTest, ARowThatNamesWhatIsNotThereFailsByItsTableAndID)
{
    // The node takes its look from the crate but its own ID, so "spade" becomes a goal with
    // neither a row nor an icon. It is also the third item, which matters for the tutorial's
    // trigger below.
    WriteEpisode(R"(<Node name="Shed" template="Crate" position="-3 -3"><SearchedItemView ID="spade"/></Node>)");
    // Three chapters for three cases: one in the game with broken references, one that isn't
    // ready, and one in the game without any of its assets. Even the one that isn't ready must
    // have its preview sprites.
    WriteTable("SeasonClassicData", R"("village": {"ID": "village", "Character": "ghost", "Status": "InGame",
        "DialogueStart": "village_start"}, "hills": {"ID": "hills", "Character": "alice", "Status": "NotReady"},
        "dales": {"ID": "dales", "Character": "alice", "Status": "InGame"})");
    // The sprite "urn" exists, so only its row in ItemData and its icon "urn_ui" are reported.
    WriteTable("CollectionItemData",
               R"("jar": {"ID": "jar", "FieldItemID": "jar", "CollectionID": "collection_village"},
        "set": {"ID": "set", "FieldItemID": "urn", "CollectionID": "collection_village", "IsMain": true})");
    // The text is itself JSON inside a JSON string, hence the escaped quotes. The sprite that it
    // names has to be found in there. Its dialogue is "village_end", so "village_start" stays
    // without a phrase.
    WriteTable("PhraseData", R"("end": {"ID": "end", "DialogueID": "village_end", "CharacterID": "alice",
        "Text": "{\"CollectionItem\": \"tea_set\"}"})");
    // No item in the episode is a "lamp", and "village_2" has a row but no file. "hills_1" has no
    // file either, but belongs to the chapter that isn't ready.
    WriteTable("EpisodeData",
               R"("village_1": {"ID": "village_1", "Season": "village", "EpisodeNumber": 1, "CollectionItem": "lamp"},
                  "village_2": {"ID": "village_2", "Season": "village", "EpisodeNumber": 2, "CollectionItem": "jar"},
                  "hills_1": {"ID": "hills_1", "Season": "hills", "EpisodeNumber": 1})");
    WriteTable("ExchangeSheetData", Offer(0));
    // The episode has three items, so a trigger at 3 finds would fire only when it is over; being
    // equal is already a fault.
    WriteTable("TutorialData", R"(
        "zoom": {"ID": "zoom", "TutorialType": "Zoom", "Trigger": {"Season": 1, "Episode": 1, "FoundItems": 3}},
        "producer": {"ID": "producer", "TutorialType": "Producer", "Trigger": {"Season": 1, "Episode": 1}})");

    const std::string faults = Audit();
    for (const char* fault : {
             "SeasonClassicData.json: village names the character \"ghost\", which has no row in CharacterSheetData",
             "SeasonClassicData.json: hills needs the sprite \"hills_preview_circle\", which the content doesn't have",
             "SeasonClassicData.json: village names the dialogue \"village_start\", which no row of PhraseData has",
             "SeasonClassicData.json: village needs the character \"ghost\", which the content doesn't have",
             "SeasonClassicData.json: hills needs the sprite \"hills_preview\", which the content doesn't have",
             "SeasonClassicData.json: dales needs the splash \"Splash_Screens_Chapter_3\", which the content",
             "SeasonClassicData.json: dales needs the tune \"bg_music_dales\", which the content doesn't have",
             "CollectionItemData.json: set names the item \"urn\", which has no row in ItemData",
             "CollectionItemData.json: set needs the sprite \"urn_ui\", which the content doesn't have",
             "PhraseData.json: end needs the sprite \"tea_set\", which the content doesn't have",
             "EpisodeData.json: village_1 awards \"lamp\", which isn't a goal of village_1",
             "EpisodeData.json: village_2 needs the episode \"village_2\", which the content doesn't have",
             "ItemData.json: spade is a goal in the episodes, but has no row",
             "ItemData.json: spade is a goal, but the sprite \"spade_ui\" for its icon is missing",
             "ExchangeSheetData.json: hint has a price below 1",
             "TutorialData.json: zoom is due at 3 finds, but village episode 1 ends at 3",
             "TutorialData.json: producer points at a producer, but village episode 1 has none",
         })
        EXPECT_THAT(faults, HasSubstr(fault));
    // The chapter that isn't ready may still lack its episodes.
    EXPECT_EQ(std::ranges::count(faults, '\n'), 18) << faults;
}

TEST_F(ContentAuditTest, AnEpisodeIsCheckedAgainOnlyWhenWhatItShowsHasChanged)
{
    // A second episode that shows a crate but no jar, so a change to the crate touches both
    // episodes and a change to the first one's file touches only that.
    Write("episodes/village/village_s_1.xml", R"(<Node name="Green"><EpisodeView/><BoxCollider2D size="20 30"/>
        <Node name="Lost" template="Crate" position="1 1"/></Node>)");
    AuditReport report;
    EXPECT_EQ(Audit(&report), "");
    EXPECT_EQ(report.Episodes, 2);
    EXPECT_EQ(report.Inspected, 2);
    EXPECT_EQ(Audit(&report), "");
    // Nothing has changed since the last run, so both episodes pass on their earlier results.
    EXPECT_EQ(report.Inspected, 0);

    WriteDrawings("#d9534f");
    EXPECT_EQ(Audit(&report), "");
    // No episode file was written, only the drawing that both use, so what counts is the look and
    // not just the file.
    EXPECT_EQ(report.Inspected, 2);

    // A fault is found again on every run until it is mended.
    WriteEpisode(R"(<Node name="Tiny" template="Jar" position="5 5" scale="0.5"/>)");
    // The second run changes nothing and must still inspect the episode, because a failed one
    // isn't remembered as done. The jar is 85 pixels with its stroke, so half of 0.85 gives 0.425,
    // printed as 0.42.
    for (int run = 0; run < 2; ++run)
    {
        EXPECT_THAT(Audit(&report), HasSubstr("\"Tiny\" (jar) is 0.42 units"));
        EXPECT_EQ(report.Inspected, 1);
    }
    WriteEpisode("");
    EXPECT_EQ(Audit(&report), "");
    // This content has passed before, but the episode has failed since, so it is inspected anew.
    EXPECT_EQ(report.Inspected, 1);
}

TEST_F(ContentAuditTest, AnEpisodeWithoutItemsFails)
{
    // Replaces the episode from the constructor. The tables still award its jar, so the check
    // looks for one fault among whatever else is reported.
    Write("episodes/village/village_1.xml",
          R"(<Node name="Village"><EpisodeView/><BoxCollider2D size="20 30"/></Node>)");
    EXPECT_THAT(Audit(), HasSubstr("village_1.xml: the episode has no items"));
}
}
}
