/*
 * Checks the way from a profile list to a database of tables: which text resources are read, in
 * what order and when, and what happens if one is missing or damaged. The fixture serves the files
 * from a map that tests may edit at any moment and records each name that is asked for. A lazy
 * database reads a table at its first use and reports a failure there, while an eager one does
 * both during the load. The last test feeds in many damaged copies and accepts nothing but a
 * usable table or an exception.
 */
#include "TestRows.h"
#include "data/episodes/ItemData.h"
#include "data/sheets/ProfileSerializeModelProvider.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "data/sheets/SpreadSheetsProvider.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

// Resources are asked for by name, without a file extension.
const std::string ProfileList = "Profiles/ProfileSerializeModels";
const std::string StopsFile = "Sheets/StopRow";
const std::string WeatherFile = "Sheets/WeatherConfig";
const std::string OtherStops = R"({"sheetData": {"quay": {"ID": "quay"}}})";

// The beginnings of two logged errors. A failed lazy read logs both, one after the other; an eager
// load stops after the first.
const auto CantDeserialize = StartsWith("[GoogleSheetsProvider] Can't deserialize sheet data container! StopRow");
const auto NotAContainer = StartsWith("[GoogleSheetsProvider] Insert data is not a ");

class SheetLoadingTest : public EngineTest
{
protected:
    // Lazy is the default setting; LoadEagerly passes just the profile's name. The provider is a
    // temporary in both, so the database has to work after its provider is gone.
    std::shared_ptr<ISpreadSheetsDatabase> LoadLazily() const
    {
        return SpreadSheetsDatabaseProvider{Resources}.Load(LoadSetting::CreateDefault("Village"));
    }

    std::shared_ptr<ISpreadSheetsDatabase> LoadEagerly() const
    {
        return SpreadSheetsDatabaseProvider{Resources}.Load("Village");
    }

    // Changes the first occurrence alone. The text to replace has to be there: otherwise find
    // returns npos and replace throws std::out_of_range.
    void EditProfileList(std::string_view from, std::string_view to)
    {
        std::string& text = Files[ProfileList];
        text.replace(text.find(from), from.size(), to);
    }

    std::map<std::string, std::string> Files{
        {ProfileList, ProfileListOf({"StopRow", "WeatherConfig"})},
        {StopsFile, R"({"sheetData": {"mill": {"ID": "mill", "Fare": 3}, "green": {"ID": "green", "Fare": 1}}})"},
        {WeatherFile, R"({"config": {"Wind": 4}})"}};
    std::vector<std::string> Reads;
    // The name is recorded before the lookup, so an attempt to read a missing file counts as well.
    // The lambda looks at Files on each call and therefore sees later edits.
    TextResources Resources = [this](const std::string& name) {
        Reads.push_back(name);
        return Files.contains(name) ? std::optional{Files[name]} : std::nullopt;
    };
};

TEST_F(SheetLoadingTest, ALazyTableIsReadOnceAndOnlyWhenItIsNeeded)
{
    const auto database = LoadLazily();
    // Neither listed table has rows of this kind, and finding that out must not cost a read.
    EXPECT_THAT(database->GetDataOfType<IItemData>(), IsEmpty());
    EXPECT_THAT(Reads, ElementsAre(ProfileList));

    EXPECT_EQ(database->GetConfigProvider<WeatherConfig>().Config()->Wind, 4);
    // The rows asked for are in the stops table, which is read now. The lookup after it finds the
    // table loaded and reads nothing more.
    EXPECT_THAT(database->GetDataOfType<ISheetDataOrdered>(), SizeIs(2));
    EXPECT_EQ(database->GetValue<StopRow>("mill")->Fare, 3);
    EXPECT_THAT(Reads, ElementsAre(ProfileList, WeatherFile, StopsFile));
}

TEST_F(SheetLoadingTest, AnEagerLoadReadsEveryTableInOrderAndHoldsEachOnce)
{
    Files[ProfileList] = ProfileListOf({"WeatherConfig", "StopRow", "WeatherConfig"});
    const auto database = LoadEagerly();

    // The weather table is listed twice and read twice, but the database holds two containers and
    // not three.
    EXPECT_THAT(Reads, ElementsAre(ProfileList, WeatherFile, StopsFile, WeatherFile));
    EXPECT_THAT(database->Containers(), SizeIs(2));
    EXPECT_THAT(database->GetDataOfType<ISheetValue>(),
                ElementsAre(database->GetConfigProvider<WeatherConfig>().Config(), database->GetValue<StopRow>("mill"),
                            database->GetValue<StopRow>("green")));
    EXPECT_THAT([&] { database->GetProvider<ItemData>(); }, ThrowsMessage<ArgumentError>(HasSubstr("ItemData")));
}

TEST_F(SheetLoadingTest, AnAsynchronousLoadReadsItsTablesSideBySide)
{
    const SpreadSheetsDatabaseProvider provider{Resources};
    auto loading = provider.LoadAsync("Village");
    // The load needs frames to go on, so it can't be finished straight after the call.
    EXPECT_FALSE(loading.IsDone());

    RunFrames();
    // An assertion that ends the test, because the result below may be taken from a finished load
    // alone.
    ASSERT_TRUE(loading.IsDone());
    // Kept in a variable until the end: the static lookup in SpreadSheetsProvider finds its tables
    // through the last database as long as that is alive.
    const auto database = std::move(loading).Result();
    EXPECT_EQ(database->GetConfigProvider<WeatherConfig>().Config()->Wind, 4);
    EXPECT_EQ(SpreadSheetsProvider::GetValue<StopRow>("green")->Fare, 1);
}

TEST_F(SheetLoadingTest, ATableThatFailsNamesItselfAtEveryReadAndHarmsNoOther)
{
    const auto database = LoadLazily();
    // Reads through the same database each time. A failure is not remembered, so the next call
    // tries the file again.
    const auto read = [&] { return KeysOf(database->GetSpreadSheetDataID<StopRow>()); };
    const auto namesTheTable = ThrowsMessage<SheetNotLoaded>(HasSubstr("StopRow"));

    // From no text at all to valid JSON with something wrong at each level: the document, the
    // sheet, a row, and finally a column of the wrong type.
    for (const char* text : {"", "null", "[]", "{}", R"({"sheetData": null})", R"({"sheetData": {"mill": 1}})",
                             R"({"sheetData": {"mill": {"Fare": "dear"}}})"})
    {
        SCOPED_TRACE(text);
        Files[StopsFile] = text;
        EXPECT_THAT(read, namesTheTable);
        EXPECT_THAT(TakeErrors(), ElementsAre(CantDeserialize, NotAContainer));
    }

    // A missing file ends in the same exception and the same two errors as an unreadable one.
    Files.erase(StopsFile);
    EXPECT_THAT(read, namesTheTable);
    EXPECT_THAT(TakeErrors(), ElementsAre(CantDeserialize, NotAContainer));
    EXPECT_EQ(database->GetConfigProvider<WeatherConfig>().Config()->Wind, 4);

    // Once the file is good, the database that failed so many times reads it without being loaded
    // again.
    Files[StopsFile] = OtherStops;
    EXPECT_THAT(read(), ElementsAre("quay"));
}

TEST_F(SheetLoadingTest, AnEagerLoadStopsAtATableThatFails)
{
    // StopRow comes first in the list, so the load ends there and the weather file is not asked
    // for.
    Files.erase(StopsFile);

    EXPECT_THAT([&] { LoadEagerly(); }, ThrowsMessage<SheetNotLoaded>(HasSubstr("StopRow")));
    EXPECT_THAT(TakeErrors(), ElementsAre(CantDeserialize));
    EXPECT_THAT(Reads, Not(Contains(WeatherFile)));
}

TEST_F(SheetLoadingTest, OtherContentsWinOverTheFileOfAnUnreadTableAndApplyAtOnceToALoadedOne)
{
    const auto database = LoadLazily();
    // The text is not even JSON. As the type is not in the profile, it is passed over without an
    // error.
    database->RewriteContainerDataLazy(typeid(ItemData), "not listed, so ignored");
    database->RewriteContainerDataLazy(typeid(StopRow), OtherStops);
    // The reference is taken once and used to the end of the test, so later contents must be
    // placed in the same collection of rows and not in a new one.
    const SheetRows<StopRow>& rows = database->GetSpreadSheetDataID<StopRow>();
    EXPECT_THAT(KeysOf(rows), ElementsAre("quay"));
    EXPECT_THAT(Reads, Not(Contains(StopsFile)));

    // Now that the table has been loaded, the new text takes effect during the call instead of
    // waiting for a first read.
    database->RewriteContainerDataLazy(typeid(StopRow), Files[StopsFile]);
    EXPECT_THAT(KeysOf(rows), ElementsAre("mill", "green"));

    database->RewriteContainerData(*SheetOf<StopRow>(R"({"ford": {}})"));
    EXPECT_THAT(KeysOf(rows), ElementsAre("ford"));
}

TEST_F(SheetLoadingTest, OtherContentsThatCantBeReadGiveWayToTheFile)
{
    const auto database = LoadLazily();
    // The broken text is accepted here and fails at the first read, which logs its errors and then
    // falls back to the file.
    database->RewriteContainerDataLazy(typeid(StopRow), "{");

    EXPECT_THAT(KeysOf(database->GetSpreadSheetDataID<StopRow>()), ElementsAre("mill", "green"));
    EXPECT_THAT(TakeErrors(), ElementsAre(CantDeserialize, NotAContainer,
                                          "[GoogleSheetsProvider] External data exist but can't be read."));
}

TEST_F(SheetLoadingTest, TheLastDatabaseServesLookupsOneByOneForAsLongAsItLives)
{
    auto database = LoadLazily();
    std::vector<int> fares;
    // Rows are looked up one at a time as the loop goes on. The fares of "green" and "mill" are
    // collected before "ford" throws.
    const auto walk = [&] {
        for (const SheetRow<StopRow>& row : SpreadSheetsProvider::GetValues<StopRow>({"green", "mill", "ford"}))
            fares.push_back(row->Fare);
    };

    EXPECT_THROW(walk(), KeyNotFound);
    EXPECT_THAT(fares, ElementsAre(1, 3));

    // The static lookup does not keep the database alive, so after this no tables are left to look
    // in.
    database.reset();
    EXPECT_THAT(walk, ThrowsMessage<std::logic_error>("No tables are loaded"));
}

TEST_F(SheetLoadingTest, AFolderIsCheckedAtTheFirstReadOfAFile)
{
    // The folder name is matched with its case: "resources" does not count as a Resources folder.
    const std::pair<const char*, const char*> cases[]{
        {"", "Profile Village save path is not valid."},
        {"resources/Sheets", "Path resources/Sheets/StopRow.json is doesn't contains Resources folder. Cant use "
                             "ResourcesReadWriteStrategy"}};
    for (const auto& [folder, error] : cases)
    {
        Files[ProfileList] = ProfileListOf({"StopRow"}, folder);
        EXPECT_THAT([&] { LoadEagerly(); }, ThrowsMessage<std::exception>(StrEq(error)));
        // The same bad folder passes a lazy load. The first read then reports it as
        // SheetNotLoaded, with the original message at the end.
        const auto lazy = LoadLazily();
        EXPECT_THAT([&] { lazy->GetSpreadSheetData<StopRow>(); }, ThrowsMessage<SheetNotLoaded>(EndsWith(error)));
    }

    // What follows the first Resources folder is the resource's name, including the second one:
    // "B.1/Resources/C/StopRow". The dot in a folder name is not taken for the start of an
    // extension.
    Files[ProfileList] = ProfileListOf({"StopRow"}, "A/Resources/B.1/Resources/C");
    Files["B.1/Resources/C/StopRow"] = OtherStops;
    EXPECT_THAT(KeysOf(LoadEagerly()->GetSpreadSheetDataID<StopRow>()), ElementsAre("quay"));
}

TEST_F(SheetLoadingTest, AProfileThatCantBeUsedStopsTheLoad)
{
    // Text to replace, its replacement, and a part of the expected message. The load is lazy, so
    // these faults are found in the list itself, before any table is read.
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"Village", "village", "Profile Village not found"},
        {"_profiles", "other", "Profile Village not found"},
        {"ResourcesReadWriteStrategy", "Unknown", "Profile Village not found"},
        {"\"ProfileModel\"", "\"other\"", "\"ProfileModel\" is missing"},
        {"\"Name\"", "\"other\"", "\"Name\" is missing"},
        {"0f8fad5b", "0f8fad5g", "is not a GUID"},
        {"Tests.StopRow", "Tests.Unknown", "\"Tests.Unknown\""},
        {"\"_assembly\": \"Tests\"", "\"_assembly\": \"Other\"", "\"Tests.StopRow\""}};
    const std::string sound = Files[ProfileList];
    for (const auto& [from, to, error] : cases)
    {
        // Starts from the intact text again, so that each case has one fault and not those of the
        // cases before it.
        Files[ProfileList] = sound;
        EditProfileList(from, to);
        EXPECT_THAT([&] { LoadLazily(); }, ThrowsMessage<std::exception>(HasSubstr(error))) << from;
    }

    // A missing list gives the same exception as an unknown profile, and one logged error besides.
    // The cases above logged none, or the check below would find more.
    Files.erase(ProfileList);
    EXPECT_THAT([&] { LoadLazily(); }, ThrowsMessage<KeyNotFound>("Profile Village not found"));
    EXPECT_THAT(TakeErrors(), ElementsAre("ProfileSerializeModels not found"));
}

TEST_F(SheetLoadingTest, AStrategyOfTheWrongKindOrAnUnknownFormatGivesTheDefault)
{
    // The format has to be edited first. The second edit brings another
    // "JsonSerializationStrategy" into the text, and EditProfileList changes the first one it
    // finds.
    EditProfileList("JsonSerializationStrategy", "Unknown");
    EditProfileList("ReadWriteStrategies.ResourcesReadWriteStrategy",
                    "SerializationStrategies.JsonSerializationStrategy");

    EXPECT_EQ(LoadEagerly()->GetValue<StopRow>("mill")->Fare, 3);
}

TEST_F(SheetLoadingTest, AnEditedProfileListIsWrittenSoThatItLoads)
{
    Random random{1};
    const SerializableType stops{typeid(StopRow)};
    const SerializableType weather{typeid(WeatherConfig)};
    const SerializableType items{typeid(ItemData)};
    const auto coast = std::make_shared<ProfileModel>("Coast", random);
    ProfileSerializeModelProvider provider{Resources};
    ProfileSerializeModels& list = provider.ProfileSerializeModels();

    // With false as the second argument, a profile that the list lacks is an error.
    EXPECT_THROW(provider.GetProfileSerializeModel(coast, false), KeyNotFound);
    provider.RemoveRedundantProfileSerializedModels(coast, std::vector{items, weather});
    // The second call drops the items, keeps the weather and adds the stops at the end. This is
    // why the reads below have the weather before the stops, although the call names the stops
    // first.
    provider.RemoveRedundantProfileSerializedModels(coast, std::vector{stops, weather});
    provider.GetProfileSerializeModel("Coast")->SavePathModel = {"Resources/Sheets", true};

    // The GUID is written in capitals. After Village has been removed a single profile is left, so
    // Twin counted as the same profile as Village, under another name.
    const auto twin = std::make_shared<ProfileModel>("Twin", "0F8FAD5B-D9CB-469F-A165-70867728950E");
    list.Add(std::make_shared<ProfileSerializeModel>(twin));
    list.Remove(*list.GetProfileSerializeModel("Village"));
    EXPECT_THAT(list.Profiles(), SizeIs(1));

    Files[ProfileList] = ToJson(list).Text();
    // Forgets the reads made while editing, so the check covers the load alone.
    Reads.clear();
    SpreadSheetsDatabaseProvider{Resources}.Load("Coast");
    EXPECT_THAT(Reads, ElementsAre(ProfileList, WeatherFile, StopsFile));
}

/// Every beginning of the text, and copies of it with a few bytes or words changed.
std::vector<std::string> DamagedCopiesOf(const std::string& text, Random& random)
{
    const std::string words[]{"", "null", "{}", "[]", "\"\"", "-1", "1e99", "true"};
    std::vector<std::string> copies;
    // Starts with the empty text and stops one character short of the whole, so the intact text is
    // not among them.
    for (std::size_t length = 0; length < text.size(); ++length)
        copies.push_back(text.substr(0, length));

    for (int count = 0; count < 400; ++count)
    {
        std::string bytes = text;
        for (int changes = random.Next(1, 4); changes > 0; --changes)
            bytes[random.Next(std::ssize(text))] = static_cast<char>(random.Next(256));
        copies.push_back(bytes);

        // Another value for a member, which mostly leaves valid JSON.
        const std::size_t colon = text.find(':', random.Next(text.rfind(':')));
        // The search starts before the last colon and so can't fail, as long as the text has a
        // colon past its first character. With the word null, "Fare": 3 becomes "Fare":null,
        // "moved": 3, so the old value lives on under another name. The empty word leaves no value
        // and breaks the JSON.
        const std::string& word = words[random.Next(std::ssize(words))];
        copies.push_back(std::string{text}.insert(colon + 1, word + R"(, "moved":)"));
    }
    return copies;
}

TEST_F(SheetLoadingTest, DamagedFilesEitherLoadOrThrow)
{
    // The fixed seed makes the same damage at each run, so a failure can be repeated.
    Random random{7};
    for (const std::string& file : {ProfileList, StopsFile, WeatherFile})
    {
        const std::string sound = Files[file];
        int loaded = 0;
        int refused = 0;
        for (const std::string& damaged : DamagedCopiesOf(sound, random))
        {
            Files[file] = damaged;
            try
            {
                // Either kind of load may be drawn. The reads below belong inside the try, because
                // a lazy database does not fail before them.
                const auto database = random.Next(2) ? LoadLazily() : LoadEagerly();
                EXPECT_THAT(database->GetSpreadSheetData<StopRow>(), Each(NotNull())) << damaged;
                EXPECT_THAT(database->GetConfigProvider<WeatherConfig>().Config(), NotNull()) << damaged;
                ++loaded;
            }
            catch (const std::exception& failure)
            {
                // Damage to the profile list may surface as any standard exception, but a damaged
                // table has to be reported as SheetNotLoaded.
                EXPECT_TRUE(file == ProfileList || dynamic_cast<const SheetNotLoaded*>(&failure)) << damaged;
                ++refused;
            }
        }
        // Shows that the damage had both outcomes for this file. If all copies loaded, or none
        // did, the checks above would prove little.
        EXPECT_GT(loaded, 0) << file;
        EXPECT_GT(refused, 0) << file;
        // Puts the intact text back, so that one file at a time is damaged.
        Files[file] = sound;
    }
    // The damaged copies log errors as they should. These are taken away here without looking at
    // their number or text.
    TakeErrors();
}
}
}
