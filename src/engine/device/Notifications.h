#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Vasker::Engine
{
enum class NotificationImportance
{
    Low,
    Default,
    High
};

enum class NotificationPermission
{
    NotRequested,
    Pending,
    Granted,
    Denied
};

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification
{
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::chrono::sys_seconds FireTime;
    std::optional<std::chrono::seconds> RepeatInterval;
    std::string SmallIcon;
    std::string LargeIcon;

    bool operator==(const Notification&) const = default;
};

/// Reminders that the device keeps while the game is not running.
class INotifications
{
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;

    /// Takes the place of the one with the same id. Throws unless its channel has been registered.
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
};
}
