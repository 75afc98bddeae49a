/*
 * Checks when completing episodes opens the next season and when that is announced. The fixture
 * binds a four-row season table, an unsaved progress model and a save counter into a container.
 * Solve completes an episode in the model and then publishes the message the unlocker reacts to,
 * while Announced gathers the IDs of the seasons reported as opened.
 */
#include "core/messages/MessageInstaller.h"
#include "data/seasons/SeasonsInstaller.h"
#include "data/sheets/SheetDataOrderedInstaller.h"
#include "lobby/chapters/SeasonsUnlocker.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"

#include <gmock/gmock.h>

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

class SeasonsUnlockerTest : public EngineTest
{
protected:
    SeasonsUnlockerTest()
    {
        // Two completed episodes of a are needed to open b, and one of b would open c, were c not
        // marked NotReady. The row d follows the one that is not ready, so it must stay shut too.
        BindSheet<SeasonClassicData>(Services, R"({
            "a": {"ID": "a", "CompletedEpisodesToUnlockNext": 2},
            "b": {"ID": "b", "CompletedEpisodesToUnlockNext": 1},
            "c": {"ID": "c", "Status": "NotReady"},
            "d": {"ID": "d"}})");
        SheetDataOrderedInstaller::InstallBindings(Services);
        SeasonsInstaller::InstallBindings(Services);
        MessageInstaller::InstallBindings(Services);
        Services.BindInstance<IUserDataProvider<GameProgressUserModel>>(Saved);
        Services.BindInstance<ISaveTriggerProvider>(Saves);
        Services.Bind<SeasonsUnlocker>();
        Listening = Broker().Receive<MessageSeasonUnlockedFromUserAction>().Subscribe(
            [this](const auto& message) { Announced += message.SeasonData->ID(); });
    }

    IMessageBrokerService& Broker() { return Services.Resolve<IMessageBrokerService>(); }

    void Solve(const char* season)
    {
        const int next = Saved.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, season)->CompleteEpisode();
        Broker().Publish(MessageEpisodeSolvedAndSeasonProgressUpdated{nullptr, next});
    }

    std::string Unlocked() const
    {
        std::string ids;
        for (const char* id : {"a", "b", "c", "d"})
            ids += Saved.Data()->IsSeasonUnlocked(GameModeType::Classic, id) ? id : "";
        return ids;
    }

    // Saved and Saves are bound into Services by instance and so stand before it, to be destroyed
    // after it. Listening writes to Announced and goes first of all.
    UnsavedModel<GameProgressUserModel> Saved;
    SaveRequestCounter Saves;
    Container Services;
    std::string Announced;
    Subscription Listening;
};

TEST_F(SeasonsUnlockerTest, AChapterOpensOnceWithItsEpisodeUnlessItOrTheOneBeforeIsNotReady)
{
    Services.Initialize();
    EXPECT_EQ(Saves.Take(), 1);
    Solve("a");
    EXPECT_EQ(Unlocked(), "a");

    Solve("a");
    EXPECT_EQ(Unlocked(), "ab");

    // A third episode of a must not announce b again, and b passes its threshold of 1 without
    // opening c or d.
    for (const char* season : {"a", "b", "b"})
        Solve(season);
    EXPECT_EQ(Unlocked(), "ab");
    EXPECT_EQ(Announced, "b");
}

TEST_F(SeasonsUnlockerTest, TheStartCatchesUpSilently)
{
    // Both episodes are solved before Initialize, so the unlocker finds the threshold already met
    // when it starts. It opens b without a message.
    Solve("a");
    Solve("a");

    Services.Initialize();

    EXPECT_EQ(Unlocked(), "ab");
    EXPECT_EQ(Announced, "");
}
}
}
