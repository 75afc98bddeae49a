#pragma once

#include "engine/device/Notifications.h"
#include "shell/notifications/NotificationInfo.h"

namespace Vasker::Shell
{
/// Hands the game's reminders to one kind of notification service.
class NotificationsScheduler
{
public:
    /// Throws when two of them share an ID.
    explicit NotificationsScheduler(NotificationList notifications);
    virtual ~NotificationsScheduler() = default;

    virtual void Initialize() = 0;
    virtual void CancelAll() = 0;
    virtual void ScheduleNotification(const NotificationInfo& notification) = 0;
    virtual void CancelNotification(const NotificationInfo& notification) = 0;

    void ScheduleAll();
    void CheckNotificationIsActiveAndSchedule(const NotificationInfo& notification);

protected:
    const NotificationList& Notifications() const { return _notifications; }

private:
    NotificationList _notifications;
};

/// For a service with channels, which is what the device offers.
class AndroidNotificationsScheduler final : public NotificationsScheduler
{
public:
    AndroidNotificationsScheduler(NotificationList notifications, INotifications& service, const IClock& clock)
        : NotificationsScheduler{std::move(notifications)}, _service{service}, _clock{clock}
    {
    }

    void Initialize() override;
    void CancelAll() override;

    /// Skips one whose time is not in the future.
    void ScheduleNotification(const NotificationInfo& notification) override;
    void CancelNotification(const NotificationInfo& notification) override;

private:
    INotifications& _service;
    const IClock& _clock;
};
}
