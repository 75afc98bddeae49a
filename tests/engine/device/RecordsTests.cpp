/*
 * Checks what a simulated device leaves on disk, analytics as one JSON line per call and reminders
 * as one JSON array. The tests put damaged files in the data folder before Start, call the
 * services, then compare the files after Flush or Stop. A later Start in the same test reads what
 * the earlier device wrote, which is how outliving a run is shown.
 */
#include "DataFolderTest.h"
#include "engine/device/storage/LineLog.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using RecordsTest = DataFolderTest;

TEST_F(RecordsTest, EachCallOfTheSdkAddsALineAndATornOneIsDropped)
{
    // The second line has no closing brace or newline, as if writing had stopped midway. The whole
    // first line, {}, must survive it.
    Folder.Write("analytics.jsonl", "{}\n{\"time\":17");
    SimulatedDevice& device = Start();
    device.Clock().SetNow(Instant{5s});

    device.Analytics().MissionStarted({3, "standard", "2", 1});
    // Flushing between calls shows that later lines are appended to what is already written.
    device.Flush();
    // The data holds a real line break. It must come out as the two characters \n, or the record
    // would spread over two lines.
    device.Analytics().MissionStep({1, "narrative", "5"}, "ftue", {{"mission_data", "{\n}"}});
    device.Analytics().PowerUpUsed({"1", "narrative", "5", 1, "hint"});
    // The byte 0xff is not valid UTF-8, so the replacement character is expected in its place.
    device.Analytics().DebugEvent("\xff");
    device.RewardedVideo().Show("retry", {}, {}).Dispose();
    Stop();

    EXPECT_EQ(Folder.Read("analytics.jsonl"), R"({}
{"time":5,"call":"missionStarted","missionId":3,"missionType":"standard","missionName":"2","missionAttempt":1}
{"time":5,"call":"missionStep","missionId":1,"missionType":"narrative","missionName":"5","stepName":"ftue",)"
                                              R"("data":{"mission_data":"{\n}"}}
{"time":5,"call":"powerUpUsed","missionId":"1","missionType":"narrative","missionName":"5","missionAttempt":1,)"
                                              R"("powerUpName":"hint"}
{"time":5,"call":"debugEvent","message":"�"}
{"time":5,"call":"showRewardedVideo","placement":"retry"}
)");
}

TEST_F(RecordsTest, AnalyticsStayBoundedAndKeepTheNewest)
{
    SimulatedDevice inMemory;
    for (SimulatedDevice* device : {&Start(), &inMemory})
    {
        for (int event = 0; event < 10; ++event)
        {
            device->Analytics().DebugEvent(std::string(LineLog::MaxBytes / 4, 'x'));
            device->Flush();
        }
        device->Analytics().DebugEvent("newest");
    }
    Stop();

    EXPECT_THAT(Folder.Read("analytics.jsonl"), testing::EndsWith("\"newest\"}\n"));
    // file_size throws for a file that does not exist, so this also proves that the .old file was
    // made.
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.old"})
        EXPECT_LE(std::filesystem::file_size(Folder.Path() / file), LineLog::MaxBytes);
    // Each long line takes a little over a quarter of MaxBytes, so three fit and four do not. With
    // the short newest line that makes four.
    ASSERT_EQ(inMemory.UnwrittenAnalytics().size(), 4u);
    EXPECT_THAT(inMemory.UnwrittenAnalytics().back(), testing::HasSubstr("newest"));
}

TEST_F(RecordsTest, RemindersReplaceEachOtherByIdAndOutliveTheRun)
{
    const std::chrono::sys_seconds noon{12h};
    const Notification soon{0, "main", "It’s time", "🤔", noon + 1h, std::nullopt, "small", "large"};
    const Notification daily{.Id = 1, .ChannelId = "main", .FireTime = noon, .RepeatInterval = 24h};
    Folder.Write("notifications.json", "[{\"id\":");
    INotifications& first = Start().Notifications();
    EXPECT_EQ(NewErrors(), 1);
    // A channel has to be registered before a reminder can name it.
    EXPECT_THROW(first.Schedule(soon), std::invalid_argument);
    first.RegisterChannel({"main"});
    first.Schedule({.Id = 0, .ChannelId = "main", .FireTime = noon});
    first.Schedule(daily);
    // Shares Id 0 with the reminder scheduled two lines above and so takes its place.
    first.Schedule(soon);

    SimulatedDevice& second = Start();
    second.Clock().SetNow(noon);
    // At noon the daily reminder is due, yet clearing what is displayed leaves its repeats
    // scheduled.
    second.Notifications().CancelAllDisplayed();
    EXPECT_THAT(second.ScheduledNotifications(), ElementsAre(daily, soon));

    second.Clock().SetNow(noon + 2h);
    second.Notifications().CancelDisplayed(soon.Id);
    second.Notifications().CancelScheduled(daily.Id);
    Stop();
    EXPECT_EQ(Folder.Read("notifications.json"), "[]\n");
}

TEST_F(RecordsTest, RemindersThatCannotBeReadAreKeptInMemoryAndTheFileIsLeftAsItIs)
{
    // A link to itself cannot be opened by anyone, whatever their rights. It must still be a link
    // after Flush, so nothing was written over it.
    std::filesystem::create_symlink("notifications.json", Folder.Path() / "notifications.json");
    SimulatedDevice& device = Start();
    device.Notifications().RegisterChannel({"main"});
    device.Notifications().Schedule({.Id = 0, .ChannelId = "main"});
    device.Flush();

    EXPECT_EQ(device.ScheduledNotifications().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path() / "notifications.json"));
    EXPECT_EQ(NewErrors(), 1);
}
}
}
