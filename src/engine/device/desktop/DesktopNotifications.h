#pragma once

#include "engine/device/Notifications.h"

#include <functional>
#include <set>
#include <vector>

namespace Vasker::Engine
{
class DataFolder;
class IDevice;

/// Keeps the reminders in notifications.json and shows none. One whose time has passed counts as displayed.
class DesktopNotifications final : public INotifications
{
public:
    /// Without a folder, or with a file there that cannot be read, they are kept in memory only.
    DesktopNotifications(IDevice& device, DataFolder* folder);

    void RegisterChannel(NotificationChannel channel) override { _channelIds.insert(std::move(channel.Id)); }
    void RequestPermission() override { _permission = NotificationPermission::Granted; }
    NotificationPermission Permission() const override { return _permission; }
    void Schedule(Notification notification) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllDisplayed() override;

    const std::vector<Notification>& Scheduled() const { return _scheduled; }

private:
    bool IsDisplayed(const Notification& notification) const;
    void RemoveIf(const std::function<bool(const Notification&)>& isUnwanted);
    void Save();

    IDevice& _device;
    DataFolder* _folder;
    std::set<std::string> _channelIds;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    std::vector<Notification> _scheduled;
};
}
