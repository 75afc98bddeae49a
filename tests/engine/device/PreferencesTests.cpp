/*
 * Runs the game repeatedly on one data folder and checks what its preferences leave there through
 * damage, a full disk, a second instance and sudden kills. The newest file is read first, with the
 * last good one as its fallback. A change is written in the background, by Flush, when the device
 * is stopped, or within the frame in which the player leaves. The fixture fails a test that leaves
 * logged errors uncounted, so expected ones must be taken with NewErrors.
 */
#include "DataFolderTest.h"
#include "engine/Engine.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include <sys/resource.h>

#include <csignal>
#include <random>

namespace Vasker::Engine
{
namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;
using PreferencesTest = DataFolderTest;

constexpr const char* Newest = "preferences.json";
// Receives the former contents of the newest file when a change is written.
constexpr const char* LastGood = "preferences.json.bak";

/// While it lives, a write stops after a file's first bytes, as on a full disk.
Subscription FillTheDisk()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered; the hard one stays, as an ordinary process could not raise
    // it again.
    const rlimit tiny{4, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    return Subscription::OnDispose([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

TEST_F(PreferencesTest, OutliveTheRunAsOneFlatObjectInTheOrderFirstSet)
{
    IPreferences& first = Start().Preferences();
    first.SetInt("z", 1);
    first.SetString("a", "\"∞\" \xff");
    // Setting a key again replaces the value but keeps its place, so "z" stays ahead of "a".
    first.SetInt("z", -7);

    // Start destroys the earlier device, so the reference to its preferences must not be used from
    // here on.
    const IPreferences& second = Start().Preferences();

    EXPECT_EQ(Folder.Read(Newest), "{\n  \"z\": -7,\n  \"a\": \"\\\"∞\\\" \uFFFD\"\n}\n");
    EXPECT_EQ(second.GetInt("z"), -7);
    EXPECT_EQ(second.GetString("a"), "\"∞\" \uFFFD");
    // A value of the other type counts as absent, and the default is returned.
    EXPECT_EQ(second.GetInt("a", 5), 5);
    EXPECT_EQ(second.GetString("z", "other"), "other");
    EXPECT_TRUE(second.HasKey("z"));
    EXPECT_FALSE(second.HasKey("b"));
}

TEST_F(PreferencesTest, OnlyAChangeWritesAndItDoesSoUnasked)
{
    Start();
    Stop();
    EXPECT_TRUE(fs::is_empty(Folder.Path()));

    Folder.Write(Newest, R"({"coins":1})");
    SimulatedDevice& device = Start();
    // An equal value is no change. A rewrite would show, since saved files are laid out over
    // several lines.
    device.Preferences().SetInt("coins", 1);
    device.Flush();
    EXPECT_EQ(Folder.Read(Newest), R"({"coins":1})");

    device.Preferences().SetInt("coins", 2);
    // Nothing calls Flush here, so the write has to happen by itself.
    EXPECT_TRUE(Eventually([&] { return Folder.Read(LastGood) == R"({"coins":1})"; }));
    EXPECT_THAT(Folder.Read(Newest), HasSubstr("2"));
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheLastGoodOneIsUsed)
{
    // Empty, cut short, not an object, a fraction, a number beyond 32 bits, and zero bytes.
    const std::string damages[] = {
        "", R"({"coins": 9)", "[9]", R"({"coins": 9.5})", R"({"coins": 9999999999})", std::string(12, '\0')};
    Folder.Write(LastGood, R"({"coins":3})");
    for (const std::string& damage : damages)
    {
        Folder.Write(Newest, damage);
        EXPECT_EQ(Start().Preferences().GetInt("coins"), 3) << damage;
        Stop();
        EXPECT_EQ(NewErrors(), 1);
        // The newest file is restored from the last good one, which must not be overwritten by the
        // damaged contents.
        EXPECT_THAT(Folder.Read(Newest), HasSubstr("3"));
        EXPECT_EQ(Folder.Read(LastGood), R"({"coins":3})");
    }
    // The numbers count up from 1, so an earlier damaged file is never replaced by a later one.
    for (std::size_t index = 0; index < std::size(damages); ++index)
        EXPECT_EQ(Folder.Read(fmt::format("preferences.json.damaged-{}", index + 1)), damages[index]);
}

TEST_F(PreferencesTest, WithNoGoodFileLeftTheGameStartsAfreshAndKeepsBoth)
{
    Folder.Write(Newest, "{new");
    Folder.Write(LastGood, "{old");
    Start().Preferences().SetInt("coins", 1);

    EXPECT_EQ(Start().Preferences().GetInt("coins"), 1);
    EXPECT_EQ(Folder.Read("preferences.json.damaged-1"), "{new");
    EXPECT_EQ(Folder.Read("preferences.json.bak.damaged-1"), "{old");
    // One error for each damaged file; the second start finds a good file and adds none.
    EXPECT_EQ(NewErrors(), 2);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverReplaced)
{
    // Unlike a lack of rights, a link to itself stops the superuser too.
    fs::create_symlink(Newest, Folder.Path() / Newest);
    Folder.Write(LastGood, R"({"coins":3})");

    // The value 3 comes from the last good file, and the change to 4 lives in memory only.
    IPreferences& preferences = Start().Preferences();
    preferences.SetInt("coins", preferences.GetInt("coins") + 1);
    EXPECT_EQ(preferences.GetInt("coins"), 4);
    Stop();

    EXPECT_TRUE(fs::is_symlink(Folder.Path() / Newest));
    EXPECT_EQ(Folder.Read(LastGood), R"({"coins":3})");
    EXPECT_EQ(NewErrors(), 1);
}

TEST_F(PreferencesTest, AFullDiskHarmsNoFileIsLoggedOnceAndIsTriedAgain)
{
    Folder.Write(Newest, R"({"coins":0})");
    SimulatedDevice& device = Start();
    Subscription fullDisk = FillTheDisk();
    for (const int coins : {1, 2, 3})
    {
        device.Preferences().SetInt("coins", coins);
        device.Flush();
    }
    // The limit holds for the whole process, including test output that goes to a file, so the
    // contents are only noted here and checked once it is lifted.
    const std::string whileFull = Folder.Read(Newest);
    fullDisk.Dispose();

    EXPECT_EQ(whileFull, R"({"coins":0})");
    EXPECT_EQ(NewErrors(), 1);
    // No value is set after the disk has room again, so the pending 3 must be written by a retry.
    EXPECT_TRUE(Eventually([&] { return Folder.Read(Newest).find('3') != std::string::npos; }));
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeLeavesThemInMemory)
{
    Folder.Write("file", "");
    // A folder cannot be created beneath a plain file.
    SimulatedDevice device{{540, 960}, Folder.Path() / "file/data"};
    device.Preferences().SetInt("coins", 1);
    device.Flush();

    EXPECT_EQ(device.Preferences().GetInt("coins"), 1);
    EXPECT_EQ(NewErrors(), 1);
}

TEST_F(PreferencesTest, ASecondInstanceIsTurnedAway)
{
    Start();
    // The added "." spells the same folder differently, so comparing the paths as text would not
    // notice the clash.
    EXPECT_THAT([&] { SimulatedDevice({540, 960}, Folder.Path() / "."); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(PreferencesTest, WhatTheGameStoresOnLeavingIsWrittenBeforeTheFrameEnds)
{
    SimulatedDevice& device = Start();
    Engine engine{device};
    CompositeDisposable scope;
    int events = 0;
    const auto fail = [] { throw std::runtime_error{"A failing subscriber"}; };
    const auto save = [&] { device.Preferences().SetInt("events", ++events); };
    // The failing subscriber comes first, so saving must happen in spite of its exception.
    engine.FocusChanged().Subscribe(fail).AddTo(scope);
    engine.FocusChanged().Subscribe(save).AddTo(scope);
    engine.Quitting().Subscribe(fail).AddTo(scope);
    engine.Quitting().Subscribe(save).AddTo(scope);

    device.SetFocus(false);
    engine.RunFrame();
    EXPECT_THAT(Folder.Read(Newest), HasSubstr("1"));
    EXPECT_FALSE(engine.IsQuitRequested());

    device.RequestQuit();
    engine.RunFrame();
    EXPECT_THAT(Folder.Read(Newest), HasSubstr("2"));
    EXPECT_TRUE(engine.IsQuitRequested());

    // Quitting must not be announced again: the count stays at 2, with one error from each of the
    // two announcements.
    engine.RunFrame();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(NewErrors(), 2);
}

TEST_F(PreferencesTest, CanBeStoredOnceAllHaveHeardThatThePlayerLeaves)
{
    SimulatedDevice& device = Start();
    Engine engine{device};
    CompositeDisposable scope;
    std::string heard;
    // Subscribed first but called last, so the stored text contains what the other subscribers
    // added in the same frame.
    engine.AboutToFlush().Subscribe([&] { device.Preferences().SetString("heard", heard); }).AddTo(scope);
    engine.FocusChanged().Subscribe([&] { heard += "focus,"; }).AddTo(scope);
    engine.Quitting().Subscribe([&] { heard += "quit"; }).AddTo(scope);

    for (const bool hasFocus : {false, true})
    {
        device.SetFocus(hasFocus);
        engine.RunFrame();
        // Regaining the focus makes the text "focus,focus,", yet the file still holds a single
        // one, since only leaving stores it. The closing quote in the pattern tells the two apart.
        EXPECT_THAT(Folder.Read(Newest), HasSubstr("\"focus,\""));
    }

    device.RequestQuit();
    engine.RunFrame();
    EXPECT_THAT(Folder.Read(Newest), HasSubstr("focus,focus,quit"));
}

TEST_F(PreferencesTest, SurviveAKillAtAnyMoment)
{
    // The length follows from the number, so a mixture of two documents would be noticed: 7 is
    // followed by 5000 characters, 8 by 5001.
    const auto documentOf = [](int number) {
        return fmt::format("{} {}", number, std::string(5000 + number % 7, 'x'));
    };
    const auto numberIn = [](const IPreferences& saved) { return std::stoi(saved.GetString("document", "0")); };
    const auto saveWithoutPause = [&] {
        SimulatedDevice& device = Start();
        for (int number = numberIn(device.Preferences()) + 1;; ++number)
        {
            device.Preferences().SetString("document", documentOf(number));
            device.Flush();
            // Printed only after Flush, so a number that was read stands for a document already
            // stored. dprintf writes without a buffer in which a kill could lose the line.
            dprintf(STDOUT_FILENO, "%d\n", number);
        }
    };

    // The default seed gives the same pauses, each below 10 ms, in every run.
    std::mt19937 chance;
    for (int round = 0; round < 60; ++round)
    {
        ChildProcess game{saveWithoutPause};
        int confirmed = std::stoi(game.ReadLine().value());
        std::this_thread::sleep_for(std::chrono::microseconds{chance() % 10'000});
        game.Signal(SIGKILL);
        // Lines written before the kill may still be waiting; the last one counts.
        while (const auto line = game.ReadLine())
            confirmed = std::stoi(*line);
        ASSERT_FALSE(game.Succeeds());

        const IPreferences& saved = Start().Preferences();
        ASSERT_EQ(saved.GetString("document"), documentOf(numberIn(saved)));
        // The saved number may be ahead, when the kill fell between storing a document and
        // printing its number.
        ASSERT_GE(numberIn(saved), confirmed);
        // The next child needs the folder, which admits one instance at a time.
        Stop();
    }
}
}
}
