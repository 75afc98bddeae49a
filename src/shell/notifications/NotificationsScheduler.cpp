/*
 * Checks the reminders' IDs, then schedules or cancels them one by one through a notification
 * service. The base class owns the list and asks each reminder whether it must be sent; the
 * Android class turns one into a request to the service. Initialize registers the channel that
 * each request names, so it comes before any scheduling.
 */
#include "shell/notifications/NotificationsScheduler.h"

#include "core/errors/Errors.h"

#include <set>

namespace Vasker::Shell
{
namespace
{
constexpr const char* ChannelId = "channel_id";
}

NotificationsScheduler::NotificationsScheduler(NotificationList notifications)
    : _notifications{std::move(notifications)}
{
    std::set<int> ids;
    for (const auto& notification : _notifications)
    {
        // The second member is false when the ID was already in the set, so the first repeat ends
        // the construction.
        if (!ids.insert(notification->ID()).second)
            throw DuplicateKey{"Notification with same ID already exists!"};
    }
}

void NotificationsScheduler::ScheduleAll()
{
    for (const auto& notification : _notifications)
        CheckNotificationIsActiveAndSchedule(*notification);
}

void NotificationsScheduler::CheckNotificationIsActiveAndSchedule(const NotificationInfo& notification)
{
    if (notification.MustBeSent())
        ScheduleNotification(notification);
}

void AndroidNotificationsScheduler::Initialize()
{
    _service.RegisterChannel({.Id = ChannelId,
                              .Name = "Notifications Channel",
                              .Description = "Generic notifications",
                              .Importance = NotificationImportance::High});
}

void AndroidNotificationsScheduler::CancelAll()
{
    // This covers only what is on show. Reminders still waiting are withdrawn by ID, so only those
    // in the list are reached.
    _service.CancelAllDisplayed();
    for (const auto& notification : Notifications())
        CancelNotification(*notification);
}

void AndroidNotificationsScheduler::ScheduleNotification(const NotificationInfo& notification)
{
    const LocalTime fireTime = notification.GetNextPushTime();
    if (fireTime <= _clock.ToLocal(_clock.Now()))
        return;

    // The local time is converted back and cut to whole seconds, so 10:00:00.7 becomes 10:00:00.
    // For a reminder that does not repeat, its interval is never asked for.
    _service.Schedule(
        {.Id = notification.ID(),
         .ChannelId = ChannelId,
         .Title = notification.Title(),
         .Text = notification.Body(),
         .FireTime = std::chrono::floor<std::chrono::seconds>(_clock.FromLocal(fireTime)),
         .RepeatInterval = notification.Repeats() ? notification.RepeatIntervalAndroidOnly() : std::nullopt,
         .SmallIcon = "icon_small",
         .LargeIcon = "icon_large"});
}

void AndroidNotificationsScheduler::CancelNotification(const NotificationInfo& notification)
{
    _service.CancelDisplayed(notification.ID());
    _service.CancelScheduled(notification.ID());
}
}
