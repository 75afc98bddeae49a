/*
 * Checks that the installer component makes the packed tables available as services, and when a
 * table that can't be loaded is reported. The fixture packs a profile of two tables, only one of
 * which has a file, restarts the engine on that content and lets each test run the installer with
 * its own attributes.
 */
#include "TestRows.h"
#include "data/seasons/SeasonData.h"
#include "data/sheets/ISpreadSheetsDatabase.h"
#include "data/sheets/OrderedSheetDataCollection.h"
#include "data/sheets/SheetDataOrderedInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/InstallerComponent.h"
#include "support/ContentTest.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

class SheetInstallerTest : public ContentTest
{
protected:
    /// The weather's file is missing.
    SheetInstallerTest()
    {
        // The files have to be written before PackAndRestart, and the engine is installed after
        // it, so that the services belong to the restarted engine.
        Write("resources/Profiles/ProfileSerializeModels.json", ProfileListOf({"StopRow", "WeatherConfig"}));
        Write("resources/Sheets/StopRow.json", R"({"sheetData": {"mill": {"Fare": 3}, "green": {"Fare": 1}}})");
        PackAndRestart();
        InstallEngine(Services, *TheEngine);
    }

    // The fields are the attributes of the installer's XML element. Building it from text takes
    // the component through the same reading as real content.
    void Install(std::string_view fields)
    {
        Read(fmt::format("<Node><SpreadSheetProvidersSceneInstaller {}/></Node>", fields))
            ->GetComponent<InstallerComponent>()
            ->InstallBindings(Services);
    }

    Container Services;
};

TEST_F(SheetInstallerTest, ServicesGetThePackedTablesOrAnErrorThatNamesTheTable)
{
    SheetDataOrderedInstaller::InstallBindings(Services);
    Install(R"(profileName="Village")");
    Services.Initialize();

    const SheetRow<StopRow> green = Services.Resolve<IOrderedSheetDataCollection<StopRow>>().GetByIndex(1);
    // The three ways to reach the row must give the very same object and not equal copies.
    EXPECT_EQ(green->Fare, 1);
    EXPECT_EQ(GetValue(Services.Resolve<ISheetDataProvider<StopRow>>(), "green"), green);
    EXPECT_EQ(Services.Resolve<ISpreadSheetsDatabase>().GetValue<StopRow>("green"), green);
    // Both listed tables are there, although one has no file: a lazy load does not notice until
    // the table is read.
    EXPECT_THAT(Services.ResolveAll<ISheetDataContainer>(), SizeIs(2));

    // A table the profile does not list gets a message of its own, different from the failure of a
    // listed table whose file is missing.
    EXPECT_THAT([&] { Services.Resolve<IOrderedSheetDataCollection<SeasonClassicData>>(); },
                ThrowsMessage<SheetNotLoaded>(
                    "The table SeasonClassicData is not loaded: the profile Village does not list it."));
    EXPECT_THAT([&] { Services.Resolve<ISheetConfigProvider<WeatherConfig>>().Config(); },
                ThrowsMessage<SheetNotLoaded>(HasSubstr("WeatherConfig")));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SheetInstallerTest, WithoutLazinessAMissingFileStopsTheInstalling)
{
    // With laziness switched off the missing file is found while installing, so the error comes
    // from Install and not from a later use of the table.
    EXPECT_THROW(Install(R"(profileName="Village" lazyDeserialization="false")"), SheetNotLoaded);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}
}
}
