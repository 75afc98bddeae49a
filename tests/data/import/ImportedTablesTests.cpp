/*
 * Loads sheet tables from texts held in memory and checks the rows, references and colours that
 * come out. A test writes a profile and one table into the Files map, which the provider reads
 * through the Resources callback. The names in the profile, in the table's registration and in the
 * map keys have to agree, or the table isn't found.
 */
#include "data/import/SerializableColor.h"
#include "data/import/SheetDataReference.h"
#include "data/import/examples/ExampleDatabaseProvider.h"
#include "data/sheets/RegisteredSheet.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;
using namespace Examples;

struct Harbour final : SheetData
{
    void DeclareMembers(JsonMembers& members) override
    {
        // The base members go first, because the round trip compares the written text with a row
        // that starts with its ID.
        SheetData::DeclareMembers(members);
        members.Add("Twin", Twin).Add("Routes", Routes).Add("Flag", Flag);
    }

    SheetDataReference<Harbour> Twin;
    SheetDataReferences<Harbour> Routes;
    SerializableColor Flag;
};

// The type name has to equal the space and name given to WriteTable, joined by a dot, and the
// assembly the one in the profile text.
const RegisteredSheet<Harbour> Registration{"Tests.Harbour", "Vasker.Data", {.SheetName = "Harbours"}};

class ImportedTablesTest : public EngineTest
{
protected:
    /// Makes "ExampleProfile" a profile of that one table.
    void WriteTable(std::string_view space, const std::string& name, std::string_view rows)
    {
        // Doubled braces are literal ones for fmt; the single pairs in "{}.{}" take the space and
        // the name.
        constexpr std::string_view profiles = R"({{"_profiles": [{{
            "ProfileModel": {{"Name": {{"Value": "ExampleProfile"}},
                             "GuidString": "5b1c7e52-90aa-4d0b-8f43-2c6d1e7a9b30"}},
            "SavePathModel": {{"Path": "Resources/Samples"}},
            "_containerSerializeModels": [
                {{"SerializableType": {{"_typeFullName": "{}.{}", "_assembly": "Vasker.Data"}}}}],
            "readWriteStrategySerializableType": {{
                "_typeFullName": "Vasker.GoogleSheets.ReadWriteStrategies.ResourcesReadWriteStrategy",
                "_assembly": "Vasker.Data"}}}}]}})";
        Files["Profiles/ProfileSerializeModels"] = fmt::format(profiles, space, name);
        // The key is the profile's save path without its Resources folder, so Harbour is read from
        // "Samples/Harbour".
        Files["Samples/" + name] = fmt::format(R"({{"sheetData": {}}})", rows);
    }

    std::shared_ptr<ISpreadSheetsDatabase> LoadHarbours(std::string_view rows)
    {
        WriteTable("Tests", "Harbour", rows);
        return SpreadSheetsDatabaseProvider{Resources}.Load("ExampleProfile");
    }

    std::map<std::string, std::string> Files;
    // Files is looked up when the callback runs, so a test can still change it after handing
    // Resources over. An unknown name gives no text.
    TextResources Resources = [this](const std::string& name) {
        return Files.contains(name) ? std::optional{Files[name]} : std::nullopt;
    };
};

TEST_F(ImportedTablesTest, ReferencesAndColoursAreWrittenAsTheyWereRead)
{
    const Json row = Json::Parse(R"({"ID": "cove", "Twin": {"ID": "quay"}, "Routes": {"IDs": ["quay", "pier"]},
                                     "Flag": {"_r": 0.1, "_g": 0.2, "_b": 0.3, "_a": 0.4}})");
    const auto harbour = FromJson<Harbour>(row);

    EXPECT_EQ(harbour.Flag.Color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ToJson(harbour).Text(), row.Text());
}

TEST_F(ImportedTablesTest, ReferencesLeadToTheRowsThatWereLoadedLast)
{
    const auto first =
        LoadHarbours(R"({"cove": {"Twin": {"ID": "quay"}, "Routes": {"IDs": ["quay", "cove"]}}, "quay": {}})");
    const SheetRow<Harbour> cove = first->GetValue<Harbour>("cove");
    const SheetRow<Harbour> quay = first->GetValue<Harbour>("quay");

    EXPECT_EQ(cove->Twin.Data(), quay);
    const auto routes = cove->Routes.Data();
    EXPECT_THAT(std::vector(routes.begin(), routes.end()), ElementsAre(quay, cove));
    // The quay row was written without a Twin, so its reference has no row to lead to.
    EXPECT_THROW(quay->Twin.Data(), KeyNotFound);

    // The cove row belongs to the first database, yet its reference now gives the second one's
    // quay: Data looks the row up again instead of keeping an earlier answer.
    const auto second = LoadHarbours(R"({"quay": {}})");
    EXPECT_EQ(cove->Twin.Data(), second->GetValue<Harbour>("quay"));
}

TEST_F(ImportedTablesTest, TheSampleLoadsItsProfileAtOnceAndReadsEveryMember)
{
    WriteTable("GoogleSheets.Examples", "ExampleData", R"({
        "0": {},
        "1": {"myString": "owl", "myInt": 7, "myBool": true, "myInts": [3, 1], "myStrings": ["oak", "elm"],
              "jsonExample": {"id": 4, "myString": "nest"}, "exampleEnum": 2}})");
    const ExampleDatabaseProvider sample{Resources};
    // With the texts gone, the checks below pass only if the constructor has already read the
    // table.
    Files.clear();

    const ExampleData& row = *sample.Table().SheetData().at("1");
    EXPECT_EQ(row.MyString, "owl");
    EXPECT_EQ(row.MyInt, 7);
    EXPECT_THAT(row.MyInts, ElementsAre(3, 1));
    EXPECT_THAT(row.MyStrings, ElementsAre("oak", "elm"));
    EXPECT_THAT(row.JsonExample, FieldsAre(4, "nest"));
    EXPECT_EQ(row.ExampleEnum, ExampleEnum::Example2);
    EXPECT_TRUE(HasBoolTrue(sample.Table()));

    WriteTable("GoogleSheets.Examples", "ExampleData", R"({"0": {"myBool": false}})");
    EXPECT_FALSE(HasBoolTrue(ExampleDatabaseProvider{Resources}.Table()));
}
}
}
