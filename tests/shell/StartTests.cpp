/*
 * Runs the whole game on a temporary data folder, frame by frame, and compares what it saves with
 * what the next run makes of it. A test makes one launch after another on the same folder, so the
 * preferences file there is all that they share. It changes balances through the game's own
 * services, lets a frame pass or quits so that they are saved, and then reads the file or starts
 * again. Other tests use a launch to try services and to measure when the lobby's assets load.
 */
#include "assets/provider/IAssetsProvider.h"
#include "core/phases/InitializationService.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeSettings.h"
#include "data/events/OneTimeEventsProvider.h"
#include "data/rewards/RewardMetadataProvider.h"
#include "data/rewards/RewardReceiver.h"
#include "data/seasons/SeasonDataProvider.h"
#include "data/settings/LocalToggleSettingsProvider.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/di/SceneContainers.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "shell/application/Application.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vasker::Shell
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One run of the whole game on a data folder.
struct Launch
{
    explicit Launch(const TemporaryFolder& folder) : Device{{540, 960}, folder.Path()} {}

    template <class T>
    T& Service()
    {
        // Resolved anew in the container of whichever scene is active now, so the same call still
        // works after a change of scene.
        return SceneContainers::Of(Game.Runtime().Scenes().Active()).Resolve<T>();
    }

    template <class Valuable>
    int Balance(Valuable valuable)
    {
        return Service<IUserDataProvider<ValuableStorage<Valuable>>>().Data()->GetAmount(valuable);
    }

    void Earn(int coins)
    {
        Service<IRewardReceiver>().Receive(std::make_shared<RewardCurrency>(CurrencyType::Coin, coins));
    }

    void Quit()
    {
        // The request comes first and the frame after it lets the game act on it. Without that
        // frame the tests would read the file too early.
        Device.RequestQuit();
        Game.Runtime().RunFrame();
    }

    // Declared before the game, which is built on it, and therefore destroyed after it.
    SimulatedDevice Device;
    Application Game{Device, Settings::Load({}), 1};
};

class StartTest : public testing::Test
{
protected:
    // A test that expects errors has to take them itself, or it fails here.
    ~StartTest() override { EXPECT_THAT(Errors.Take(), IsEmpty()); }

    /// What is on the disk under that preference.
    std::string Stored(std::string_view key = "UserData") const
    {
        const Json preferences = Json::Parse(Folder.Read("preferences.json"));
        // A missing key gives an empty string. The value found is itself a JSON document kept as
        // text, so callers parse it a second time.
        return preferences.Find(key) ? *preferences.Find(key)->As<std::string>() : "";
    }

    TemporaryFolder Folder;
    LogCapture Errors{LogLevel::Error};
};

TEST_F(StartTest, TheFirstSavesSevenContainersWithTheStartingBalancesAndTheSecondChangesNothing)
{
    // The launch is a temporary and is gone at the end of this statement, so no two runs share the
    // folder.
    Launch{Folder}.Quit();

    const Json document = Json::Parse(Stored());
    std::vector<std::string> keys;
    const Json::Items& entries = *document.Find("Containers")->As<Json::Items>();
    for (const Json& entry : entries)
        keys.push_back(*entry.Find("UniqKey")->As<std::string>());
    // Stops the test if the order differs, because the checks below pick the boosters by index 2
    // and the currencies by index 4.
    ASSERT_THAT(keys, ElementsAre("DialoguesPlayedUserData", "CollectionsUserData", "BoostersStorageUserData",
                                  "BoostersUnlockedUserData", "CurrenciesStorageUserData", "GameProgressUserData",
                                  "OneTimeEventsUserData"));
    EXPECT_THAT(entries[2].Text(), HasSubstr(R"("amounts":{"0":{"Value":3,"HasValue":true},"1":{"Value":2,)"));
    EXPECT_THAT(entries[4].Text(), HasSubstr(R"("amounts":{"0":{"Value":100,"HasValue":true}})"));

    const std::string first = Folder.Read("preferences.json");
    Launch{Folder}.Quit();
    EXPECT_EQ(Folder.Read("preferences.json"), first);
}

TEST_F(StartTest, WhatIsEarnedInTheLastFrameIsOnTheDiskWhenThePlayerLeaves)
{
    {
        Launch run{Folder};
        run.Earn(20);
        // Losing the focus is enough to save, without quitting: the starting 100 and the 20 earned
        // make the 120 on the disk.
        run.Device.SetFocus(false);
        run.Game.Runtime().RunFrame();
        EXPECT_THAT(Stored(), HasSubstr(R"("Value":120)"));

        run.Earn(-120);
        run.Quit();
        EXPECT_THAT(Stored(), HasSubstr(R"({"amounts":{"0":{"Value":0,)"));
    }
    // An empty purse is no new player's.
    EXPECT_EQ(Launch{Folder}.Balance(CurrencyType::Coin), 0);
}

TEST_F(StartTest, ADocumentThatIsCutShortIsKeptAndThePlayerGoesOnWithWhatIsLeft)
{
    std::string damaged;
    {
        Launch run{Folder};
        run.Earn(55);
        run.Quit();
        // The last 20 characters go, so the JSON no longer closes. It is put back after the quit,
        // when no later save of this run replaces it.
        damaged = Stored().substr(0, Stored().size() - 20);
        run.Device.Preferences().SetString("UserData", damaged);
    }

    Launch run{Folder};
    run.Quit();

    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("UserData.damaged-1")));
    EXPECT_EQ(Stored("UserData.damaged-1"), damaged);
    // 100 to start with and 55 earned. The currencies stand fifth of seven containers, ahead of
    // the cut, and must survive it.
    EXPECT_EQ(run.Balance(CurrencyType::Coin), 155);
}

TEST_F(StartTest, TheServicesThatNobodyNeedsAtTheStartWorkToo)
{
    Launch run{Folder};
    const auto chapter = run.Service<ISeasonDataProvider>().All(GameModeType::Classic).at(0);
    const EpisodeSettingsClassic episode{chapter->ID(), 1, EpisodeType::Narrative, 1, 1};
    IAssetsHolder owner;

    EXPECT_EQ(run.Service<IEpisodeAddressProvider>().PrefabName(episode), "market_1");
    EXPECT_TRUE(run.Service<IRewardMetadataProvider>().TryGetMetadata(RewardCurrency{CurrencyType::Coin, 1}));
    EXPECT_TRUE(run.Service<ILocalToggleSettingsProvider>().GetReadOnlySetting(LocalSettingType::Music).Value());
    EXPECT_FALSE(run.Service<IOneTimeEventsProvider>().IsCompleted("Cluster1Passed"));
    EXPECT_TRUE(
        run.Service<IAssetsProvider>().LoadAsset(owner, LoadRequest::CreateSinge("TitleCat", AssetType::SceneObject)));
}

TEST_F(StartTest, TheLobbysOwnAssetsLoadWhileWhatEverySceneNeedsDoes)
{
    Launch run{Folder};
    // The first phase after the start comes once what every scene needs has loaded.
    std::optional<std::size_t> residentThen;
    const Subscription phases =
        run.Service<IInitializationService>().OnInitialization().Subscribe([&](const Ref<IBaseInitializable>&) {
            // Later phases notify too, but only the first one's figure is kept.
            if (!residentThen)
                residentThen = run.Service<Catalogue>().ResidentBytes();
        });
    // The lobby may already be the active scene while the transition to it still runs, so both
    // have to be settled.
    while (run.Game.Runtime().Scenes().Active().Name() != SceneNames::Lobby ||
           run.Service<SceneTransition>().IsUnderWay())
        run.Game.Runtime().RunFrame();

    // By then most of what the lobby holds had come along with it: its label's assets.
    ASSERT_TRUE(residentThen);
    // Doubling asks for more than half without a division: 60 bytes then and 110 now pass, as 120
    // is more than 110, while 50 would not.
    EXPECT_GT(*residentThen * 2, run.Service<Catalogue>().ResidentBytes());
}
}
}
