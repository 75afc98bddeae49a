/*
 * Checks which notifications are scheduled, moved and cancelled as the player leaves, quits and
 * comes back. The fixture sets the simulated clock, then the focus, and runs a frame, after which
 * the tests look at the device's list and the saved file. The last test does without the game and
 * gives a scheduler its own device and notifications.
 */
#include "core/errors/Errors.h"
#include "engine/json/Json.h"
#include "shell/GameTest.h"
#include "shell/notifications/NotificationsScheduler.h"
#include "shell/notifications/Reminders.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;

constexpr std::chrono::sys_days Today = std::chrono::September / 1 / 2026;

// Title and body need only be non-empty. With repeat left out, the notification must have none.
auto Reminder(int id, std::chrono::sys_seconds fireTime, std::optional<std::chrono::seconds> repeat = {})
{
    return FieldsAre(id, "channel_id", Not(IsEmpty()), Not(IsEmpty()), fireTime, repeat, "icon_small", "icon_large");
}

class Reminders : public GameTest
{
protected:
    void SetFocusAt(std::chrono::hours time, bool hasFocus)
    {
        Device().Clock().SetNow(Today + time);
        Device().SetFocus(hasFocus);
        Me().Game().RunFrame();
    }

    std::size_t OnDisk() { return Json::Parse(DataFile("notifications.json")).As<Json::Items>()->size(); }
};

TEST_F(Reminders, LeavingSchedulesBothAndComingBackCancelsThem)
{
    Start();
    EXPECT_THAT(Device().ScheduledNotifications(), IsEmpty());

    SetFocusAt(20h, false);
    // The delays are 4 and 22 hours: 20 + 4 = 24 and 20 + 22 = 42, which is 18:00 the next day.
    EXPECT_THAT(Device().ScheduledNotifications(), ElementsAre(Reminder(0, Today + 24h), Reminder(1, Today + 42h)));
    EXPECT_EQ(OnDisk(), 2u);

    SetFocusAt(21h, true);
    EXPECT_EQ(OnDisk(), 0u);
}

TEST_F(Reminders, QuittingMovesThemOnAndTheNextStartCancelsThem)
{
    Start();
    SetFocusAt(12h, false);
    Device().RequestQuit();
    // Focus has been gone since 12:00, so the quit is what moves the times: 13 + 4 = 17 and 13 +
    // 22 = 35 replace 16 and 34.
    SetFocusAt(13h, false);
    EXPECT_THAT(Device().ScheduledNotifications(), ElementsAre(Reminder(0, Today + 17h), Reminder(1, Today + 35h)));
    EXPECT_EQ(OnDisk(), 2u);

    Start();
    EXPECT_EQ(OnDisk(), 0u);
}

TEST(NotificationsSchedulerTest, GoesByThePlayersOwnClockAndSendsOnlyWhatIsWantedAndStillToCome)
{
    struct Custom final : NotificationInfoExitNHours
    {
        Custom(const IClock& clock, int id, std::chrono::hours hours, bool isWanted)
            : NotificationInfoExitNHours{clock}, Id{id}, Delay{hours}, IsWanted{isWanted}
        {
        }

        int ID() const override { return Id; }
        std::string Title() const override { return "Title"; }
        std::string Body() const override { return "Body"; }
        bool MustBeSent() const override { return IsWanted; }
        std::chrono::hours Hours() const override { return Delay; }

        int Id;
        std::chrono::hours Delay;
        bool IsWanted;
    };
    SimulatedDevice device;
    SimulatedClock& clock = device.Clock();
    clock.SetUtcOffset(3h);
    // With the offset this is 01:00 on the second for the player. The daily reminder expected
    // below, at 07:00 UTC, comes at 10:00 by that clock.
    clock.SetNow(Today + 22h);
    const auto daily = std::make_shared<ExampleNotification>(clock);

    // Only the daily one passes: number 1 has no delay, so its time is not still to come, and
    // number 2 is not wanted.
    AndroidNotificationsScheduler scheduler{
        {daily, std::make_shared<Custom>(clock, 1, 0h, true), std::make_shared<Custom>(clock, 2, 1h, false)},
        device.Notifications(),
        clock};
    scheduler.Initialize();
    scheduler.ScheduleAll();

    // It is past midnight where the player is, so tomorrow is the third.
    EXPECT_THAT(device.ScheduledNotifications(), ElementsAre(Reminder(0, Today + 48h + 7h, 24h)));
    // Both have the same ID, which the constructor already refuses.
    EXPECT_THROW(AndroidNotificationsScheduler({daily, std::make_shared<NotificationInfoExit4>(clock)},
                                               device.Notifications(), clock),
                 DuplicateKey);
}
}
}
