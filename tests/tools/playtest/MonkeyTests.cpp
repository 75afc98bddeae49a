/*
 * Checks the tools that play the game at random and judge how it fares. SavedState tests compare
 * two states of a save, and LockWatch is fed made-up times to see when a lock counts as stuck.
 * MonkeyTest plays in a real Session: it repeats a run from one seed to show that nothing else
 * decides its course, and reads the locks of the running game. Its destructor fails a test that
 * logged an error.
 */
#include "playtest/Monkey.h"
#include "support/LogCapture.h"
#include "windows/root/TouchLocker.h"

#include <gmock/gmock.h>

#include <functional>

namespace Vasker::Playtest
{
namespace
{
// A player part of the way through, with something in each field that the cases below take away. A
// chapter holds its episode and the number of items found there.
SavedState Midway()
{
    SavedState state;
    state.Balances = {{"Coin", 120}, {"Hint", 0}};
    state.Chapters = {{"market", {3, 4}}, {"harbour", {1, 0}}};
    state.ClaimedCollections = {"collection_market"};
    state.FoundCollectionItems = {"collection_market/lamp"};
    state.OneTimeEvents = {"EpisodeLaunch"};
    state.UnlockedBoosters = {"Hint"};
    state.Dialogues = {"/market/ShownSeasonStartDialogueID"};
    return state;
}

TEST(SavedStateTest, TellsWhatTheSaveLostOrGotWrong)
{
    // Each case changes a copy of Midway() and gives the first fault expected, or an empty text if
    // the change is allowed. An earlier episode is a fault even with more items found, as {2, 9}
    // after {3, 4} shows, while a later episode may start again from 0 items.
    const std::pair<const char*, std::function<void(SavedState&)>> cases[] = {
        {"The balance of Hint is -1", [](SavedState& s) { s.Balances["Hint"] = -1; }},
        {"The chapter \"harbour\" was locked again", [](SavedState& s) { s.Chapters.erase("harbour"); }},
        {"The chapter \"market\" went back from episode 3 to 2", [](SavedState& s) { s.Chapters["market"] = {2, 9}; }},
        {"Episode 3 of \"market\" went back from 4 items found to 3",
         [](SavedState& s) { s.Chapters["market"].second = 3; }},
        {"The claimed collection \"collection_market\" was lost", [](SavedState& s) { s.ClaimedCollections = {}; }},
        {"The found collection item \"collection_market/lamp\" was lost",
         [](SavedState& s) { s.FoundCollectionItems = {}; }},
        {"The one-time event \"EpisodeLaunch\" was lost", [](SavedState& s) { s.OneTimeEvents = {"Zoom"}; }},
        {"The unlocked booster \"Hint\" was lost", [](SavedState& s) { s.UnlockedBoosters = {}; }},
        {"The record of a shown dialogue \"/market/ShownSeasonStartDialogueID\" was lost",
         [](SavedState& s) { s.Dialogues = {}; }},
        // What a player may do.
        {"", [](SavedState& s) { s.Balances["Coin"] = 0; }},
        {"", [](SavedState& s) { s.Chapters["market"] = {4, 0}; }},
        {"", [](SavedState& s) { s.Chapters["woods"] = {1, 2}; }},
    };
    for (const auto& [fault, change] : cases)
    {
        SavedState now = Midway();
        change(now);
        EXPECT_EQ(FirstFault(Midway(), now).value_or(""), fault);
        // Progress needs a state without fault and, in these cases, unchanged balances. Spending
        // all coins is allowed but does not count as getting further.
        EXPECT_EQ(HasGotFurther(Midway(), now), std::string_view{fault}.empty() && now.Balances == Midway().Balances)
            << fault;
    }
}

TEST(LockWatchTest, ALockFailsOnlyOnceItHasBeenOnForLong)
{
    LockWatch watch;
    // Patience is 30 s, so this is 31 s.
    const Seconds late = LockWatch::Patience + Seconds{1};
    EXPECT_EQ(watch.Observe("touch lock", true, Seconds{5}), std::nullopt);
    EXPECT_EQ(watch.Observe("camera lock", true, late), std::nullopt);
    // On since 5 s and seen again at 36 s, which makes 31 s. The camera lock was first seen at 31
    // s and has its own count.
    EXPECT_EQ(watch.Observe("touch lock", true, Seconds{5} + late).value_or(""), "The touch lock has been on for 31 s");

    // Each time it comes off, it has all its patience again.
    watch.Observe("camera lock", false, late * 2);
    EXPECT_EQ(watch.Observe("camera lock", true, late * 2), std::nullopt);
    // On again since 62 s and now at 91 s, so 29 s have passed.
    EXPECT_EQ(watch.Observe("camera lock", true, late * 3 - Seconds{2}), std::nullopt);
    watch.Forget();
    // Without Forget this lock would count from 5 s to 155 s and fail.
    EXPECT_EQ(watch.Observe("touch lock", true, late * 5), std::nullopt);
}

class MonkeyTest : public testing::Test
{
protected:
    // Runs after the test body, when the sessions made there are gone, so errors logged while they
    // close are caught as well.
    ~MonkeyTest() override { EXPECT_THAT(_errors.Take(), testing::IsEmpty()); }

    static Shell::LaunchOptions Options(std::uint32_t seed)
    {
        Shell::LaunchOptions options;
        options.Seed = seed;
        return options;
    }

private:
    LogCapture _errors{LogLevel::Error};
};

TEST_F(MonkeyTest, OneSeedGivesOneRunThroughRestarts)
{
    // The seed goes to both the game and the monkey, and each run gets a session of its own. The
    // results are returned by value because the session ends with the lambda.
    const auto run = [](std::uint32_t seed) {
        Session session{Options(seed), PointerKind::Finger};
        Monkey monkey{session, seed};
        monkey.Run(400);
        return std::tuple{monkey.Trace(), session.Starts(), ReadSavedState(session.Me())};
    };

    const auto first = run(3);
    EXPECT_EQ(run(3), first);
    // Without a restart in the run, the comparison would say nothing about restarts.
    EXPECT_GT(std::get<1>(first), 0);
    const std::optional<SavedState>& saved = std::get<2>(first);
    ASSERT_TRUE(saved.has_value());
    EXPECT_THAT(saved->Balances, testing::Contains(testing::Key("Coin")));
    EXPECT_THAT(saved->Chapters, testing::Contains(testing::Key("market")));
    EXPECT_THAT(saved->OneTimeEvents, testing::Not(testing::IsEmpty()));
    // Another seed has to give another trace, or the seed would have no effect.
    EXPECT_NE(std::get<0>(run(4)), std::get<0>(first));
}

TEST_F(MonkeyTest, SeesTheLocksOfTheRunningGame)
{
    Session session{Options(1), PointerKind::Mouse};
    Player& me = session.Me();
    // The locks are read only once the lobby is up and the save can be read.
    me.WaitFor("the save", [&] { return ReadSavedState(me).has_value() && me.SceneName() == "Lobby"; });
    EXPECT_THAT(ReadLocks(me), testing::Contains(testing::Pair("touch lock", false)));
    EXPECT_THAT(ReadLocks(me), testing::Contains(testing::Pair("waiting screen", false)));

    // ReadLocks is called anew after each change, since its result is a picture of one moment.
    me.Service<Windows::ITouchLocker>().Lock();
    EXPECT_THAT(ReadLocks(me), testing::Contains(testing::Pair("touch lock", true)));
    me.Service<Windows::ITouchLocker>().Unlock();
    EXPECT_THAT(ReadLocks(me), testing::Contains(testing::Pair("touch lock", false)));
}
}
}
