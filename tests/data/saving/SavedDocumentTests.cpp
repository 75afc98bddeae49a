/*
 * Takes the player's saved document through load, change and save on a simulated device and pins
 * the text that results. The fixture starts the services from empty or given storage, hands out
 * the live models, and returns the written text from Save, so a test can load, act, save and start
 * again within one device. Some expectations compare exact text, which makes the order of entries
 * part of the contract, while others compare values alone. The later tests cover migrations, the
 * store that uses a file, and the container and model classes by themselves.
 */
#include "Documents.h"
#include "data/saving/DataModel.h"
#include "data/saving/DataSerializationService.h"
#include "data/saving/UserDataContainers.h"
#include "data/saving/UserDataContainersBinder.h"
#include "data/saving/UserDataMigrationService.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "support/LogCapture.h"
#include "support/SavingTest.h"

namespace Vasker::Data
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SavedDocument = SavingTest;
using Coins = ValuableStorage<CurrencyType>;

TEST_F(SavedDocument, AFirstStartMakesSevenFreshContainersAndWritesThemOnlyWhenAsked)
{
    // Made before Start, because the warnings come while the containers are being set up. Take
    // also empties the capture, so the last check of the test sees the second run alone.
    LogCapture warnings{LogLevel::Warning};
    Start();
    // Five frames go by without a call to Save, and the key must still be missing: starting up
    // does not write by itself.
    RunFrames(5);
    EXPECT_FALSE(Device.Preferences().HasKey("UserData"));
    EXPECT_THAT(warnings.Take(),
                testing::AllOf(testing::SizeIs(7),
                               Contains("[ACTIVATED] CollectionsUserData; Because container was not found")));

    // The comparison is made on the text, so the order of the entries and of the members inside
    // them is checked too. A renamed member or a container that moved shows up here.
    const std::string fresh = DocumentOf({
        R"({"UniqKey":"DialoguesPlayedUserData","Data":{"_seasonDialoguesProgresses":{}}})",
        R"({"UniqKey":"CollectionsUserData","Data":{"Collections":{},)"
        R"("NotShownInWindowItemExists":{"Value":false,"HasValue":true}}})",
        R"({"UniqKey":"BoostersStorageUserData","Data":{"amounts":{},"OnValuableChanged":{"HasObservers":false}}})",
        R"({"UniqKey":"BoostersUnlockedUserData","Data":{"_unlockedBoosters":[],"_usedTimes":{}}})",
        R"({"UniqKey":"CurrenciesStorageUserData","Data":{"amounts":{},"OnValuableChanged":{"HasObservers":false}}})",
        R"({"UniqKey":"GameProgressUserData","Data":{"_gameModeUserModelClassic":{"seasonUserModels":[]},)"
        R"("_gameModeUserModelPremium":{"seasonUserModels":[]}}})",
        R"({"UniqKey":"OneTimeEventsUserData","Data":{"CompletedEvents":[]}})",
    });
    EXPECT_EQ(Save(), fresh);

    // The second run finds the seven entries the first one saved. It therefore has nothing to warn
    // about, and saving again gives the same text.
    Start();
    EXPECT_EQ(Save(), fresh);
    EXPECT_THAT(warnings.Take(), testing::IsEmpty());
}

TEST_F(SavedDocument, AHandWrittenOneReachesTheModelsAndIsWrittenBackWithTheSameValues)
{
    StartWith(HandWrittenDocument());

    EXPECT_EQ(Model<Coins>().GetAmount(CurrencyType::Coin), 1250);
    EXPECT_EQ(Model<ValuableStorage<BoosterType>>().GetAmount(BoosterType::Magnet), 4);
    EXPECT_EQ(Model<BoostersUnlockedUserModel>().UsedTimes(BoosterType::Hint).Value(), 2);
    EXPECT_EQ(Model<GameProgressUserModel>().GetCurrentLevelInSeason(GameModeType::Classic, "season_2"), 7);
    EXPECT_TRUE(Model<OneTimeEventsUserModel>().IsCompleted("Cluster1Passed"));
    // Looks at the first collection alone, whichever the map puts first.
    EXPECT_EQ(Model<AllCollectionsUserModel>().Collections().begin()->second->State().Value(),
              CollectionState::Claimed);
    EXPECT_EQ(Model<DialoguesPlayedUserModel>().GetDialoguesProgressFor("season_1").ShownEpisodeStartDialogueID,
              "s1_e4");

    // The hand-written text is laid out differently from the saver's, so the first comparison is
    // by value. Once the saver has written it, another load and save must reproduce it character
    // for character.
    const std::string written = Save();
    EXPECT_EQ(ValuesOf(written), ValuesOf(HandWrittenDocument()));
    EXPECT_THAT(written, Not(HasSubstr("\n")));
    Start();
    EXPECT_EQ(Save(), written);
}

// Seven entries go in. The unknown key, the entry without a key and the null are dropped, which
// leaves four; the four containers that are still missing are then added, so eight come out.
TEST_F(SavedDocument, DropsUnrecognisedEntriesFillsEmptyOnesAndWritesADuplicateBackAsItWas)
{
    // Its members stand in another order than the saver's, and its data has a shape the currencies
    // model does not write. Finding this exact text in the saved document shows that it was
    // carried along untouched and not rebuilt from a model.
    const std::string_view duplicate = R"({"Data":{"amounts":[1.5],"Odd":null},"UniqKey":"CurrenciesStorageUserData"})";
    LogCapture lines{LogLevel::Info};
    StartWith(DocumentOf({R"({"UniqKey":"PetsUserData","Data":{}})", R"({"Data":{}})", "null",
                          R"({"UniqKey":"GameProgressUserData","Data":null})", HandWrittenEntries[1], duplicate,
                          R"({"UniqKey":"OneTimeEventsUserData"})"}));
    EXPECT_THAT(lines.Take(), Contains("Containers count: 7"));

    // The first of the two currency entries feeds the model: its 1250 coins plus 5 give the 1255
    // expected below.
    Model<Coins>().ChangeAmount(CurrencyType::Coin, 5);
    // The entry for this model had null as its data, so the call also shows that a usable model
    // was put in its place.
    Model<GameProgressUserModel>().GetOrUnlockSeasonUserModel(GameModeType::Classic, "season_9");

    EXPECT_THAT(Save(), testing::AllOf(HasSubstr("1255"), HasSubstr("season_9"), HasSubstr(duplicate)));
    // Kept entries hold their order from the document, duplicate included. The missing ones follow
    // in the order a fresh document has them.
    EXPECT_THAT(KeysOf(Stored()),
                ElementsAre("GameProgressUserData", "CurrenciesStorageUserData", "CurrenciesStorageUserData",
                            "OneTimeEventsUserData", "DialoguesPlayedUserData", "CollectionsUserData",
                            "BoostersStorageUserData", "BoostersUnlockedUserData"));
}

TEST_F(SavedDocument, TheBoundContainersCanTakeOverAnotherSet)
{
    StartWith(HandWrittenDocument());
    // The other set names one container, whose amount key "0" is read as CurrencyType::Coin, as
    // the 9 expected below shows.
    const ParsedDocument other = Services->Resolve<IUserDataSerializationService>().Deserialize(
        DocumentOf({R"({"UniqKey":"CurrenciesStorageUserData","Data":{"amounts":{"0":{"Value":9}}}})"}),
        ProgressSourceType::Cloud);
    auto& binder = Services->Resolve<IUserDataContainerBinder>();
    // Both signals append to one string, so the check covers their order as well: the container
    // tells of its new data before the binder reports that the whole takeover is complete.
    std::string heard;
    Services->Resolve<CurrenciesStorageUserData>().OnDataOverride().Subscribe([&] { heard += "coins,"; }).AddTo(Scope);
    binder.OverrideCompleted().Subscribe([&] { heard += "all"; }).AddTo(Scope);

    binder.OverrideProviders(*other.Root);

    EXPECT_EQ(heard, "coins,all");
    EXPECT_EQ(Model<Coins>().GetAmount(CurrencyType::Coin), 9);
    // The other set had no entry for these events, yet the old ones are gone. A takeover replaces
    // the state and does not merge the two.
    EXPECT_FALSE(Model<OneTimeEventsUserModel>().IsCompleted("Cluster1Passed"));
}

TEST(DataContainer, RefusesTheModelOrContainerOfAnotherClass)
{
    // A container and a model of the wrong class, offered in turn to the collections container.
    const auto events = OneTimeEventsUserData{}.GetDefault();
    CollectionsUserData container;

    EXPECT_THROW(container.CreateData(events->DataObject()), InvalidCast);
    EXPECT_THAT([&] { container.Override(*events); },
                testing::ThrowsMessage<InvalidCast>("Can't cast OneTimeEventsUserData to AllCollectionsUserModel"));
    // Both refusals leave the container as it was made, with no data at all.
    EXPECT_EQ(container.SerializedData(), R"({"UniqKey":"CollectionsUserData","Data":null})");
}

// A migration whose one effect is to mark its own ID as a completed event. The model's list of
// events then tells which migrations ran and in what order.
struct RecordEvent final : IMigrationAction
{
    explicit RecordEvent(std::string id) : ID{std::move(id)} {}

    bool CanMigrate(IDataContainersProvider&, ProgressSourceType) override { return ID != "unwanted"; }

    void Migrate(IDataContainersProvider& root, ProgressSourceType) override
    {
        // Throws before the model is touched, so a failed migration leaves no mark in the list of
        // events.
        if (ID == "failing")
            throw std::runtime_error{"A failing migration"};
        root.Resolve<OneTimeEventsUserData>()->GetData()->MarkCompleted(ID);
    }

    std::string ID;
};

// Supplies a fixed set of actions through the setup hook and inherits the constructors, so the
// container can create it like the real service.
struct Migrations final : UserDataMigrationService
{
    using UserDataMigrationService::UserDataMigrationService;

    std::vector<std::shared_ptr<IMigrationAction>> SetupMigrationActions() override
    {
        std::vector<std::shared_ptr<IMigrationAction>> actions;
        // Both the failing and the declining action come before "last", whose mark shows that
        // neither of them ends the run.
        for (const char* id : {"first", "failing", "unwanted", "last"})
            actions.push_back(std::make_shared<RecordEvent>(id));
        return actions;
    }
};

TEST_F(SavedDocument, MigrationsRunOnEveryLoadAndGoOnAfterOneFails)
{
    // Neither an empty text nor a document without entries contains a player's data, and both must
    // still be migrated.
    for (const std::string& stored : {std::string{}, DocumentOf({})})
    {
        StartWith(stored);
        // Has to exist before the Deserialize call below. Nothing here calls it directly; that
        // load runs its actions.
        const auto migrations = Services->Create<Migrations>();

        const auto root = Services->Resolve<IDataSerializationService>().Deserialize({});

        EXPECT_THAT(root->Resolve<OneTimeEventsUserData>()->Data()->CompletedEvents(), ElementsAre("first", "last"));
        // One error for the action that threw, and none for the one that declined.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A failing migration")));
    }
}

TEST_F(SavedDocument, TheFileStoreReadsWritesAndKeepsDamageLikeThePreferences)
{
    Start();
    const TemporaryFolder folder;
    const SimulatedDevice device{{540, 960}, folder.Path()};
    JSONDataSerializationService store{Services->Resolve<IUserDataSerializationService>(), device};
    // Without a file the store gives a root with no containers. This is no error: the single one
    // counted below belongs to the damaged file.
    EXPECT_THAT(store.Deserialize({})->Containers().Items(), testing::IsEmpty());

    // One good entry followed by a broken one, so the document as a whole is not valid JSON.
    const std::string damaged = DocumentOf({HandWrittenEntries[1], "{"});
    folder.Write(".data.json", damaged);
    const auto root = store.Deserialize({});
    root->OnDataChange();
    store.Serialize(*root, folder.Path() / "copy.json");

    EXPECT_EQ(TakeErrors().size(), 1u);
    // The damaged text is kept unchanged beside the file, while the file itself goes on with the
    // one entry that could be read.
    EXPECT_EQ(folder.Read(".data.json.damaged-1"), damaged);
    EXPECT_EQ(ValuesOf(folder.Read(".data.json")), ValuesOf(DocumentOf({HandWrittenEntries[1]})));
    EXPECT_EQ(folder.Read("copy.json"), folder.Read(".data.json"));
}

// Traced through the calls: two SetDirty calls report true twice, the first SetClean reports
// false, SetPermanentDirty reports true, and the last SetClean reports nothing because the model
// can no longer become clean.
TEST(DataModel, IsStampedWhenCleanedAndStaysDirtyOnceThatIsPermanent)
{
    struct Diary final : DataModel
    {
    } diary;
    const SimulatedClock clock;
    std::vector<bool> heard;
    // Changes does not begin with the current value, so the list starts at the first SetDirty.
    const Subscription watching = diary.IsDirty().Changes().Subscribe([&](bool isDirty) { heard.push_back(isDirty); });

    diary.SetDirty();
    diary.SetDirty();
    diary.SetClean(clock);
    diary.SetPermanentDirty();
    diary.SetClean(clock);

    EXPECT_THAT(heard, ElementsAre(true, true, false, true));
    EXPECT_EQ(diary.Modify().Time.time_since_epoch(), clock.Now().time_since_epoch());
    // The stamp is written in UTC, marked by the Z, and without a fraction of a second.
    EXPECT_THAT(ToJson(diary).Text(), testing::MatchesRegex(R"(\{"Modify":"[-0-9T:]+Z"\})"));
}
}
}
