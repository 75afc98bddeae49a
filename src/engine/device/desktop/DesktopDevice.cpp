#include "engine/device/desktop/DesktopDevice.h"

#include "engine/device/desktop/DesktopAnalytics.h"
#include "engine/device/desktop/DesktopNotifications.h"
#include "engine/device/desktop/DesktopPreferences.h"
#include "engine/device/desktop/DesktopRewardedVideo.h"
#include "engine/device/http/HttpClient.h"

namespace Vasker::Engine
{
struct DesktopDevice::Services
{
    IDevice& Device;
    std::unique_ptr<DataFolder> Folder;
    DesktopPreferences Preferences{Folder.get()};
    DesktopNotifications Notifications{Device, Folder.get()};
    DesktopAnalytics Analytics{Device, Folder.get()};
    DesktopRewardedVideo RewardedVideo{Analytics};
    HttpClient Http;
};

DesktopDevice::DesktopDevice(const std::string& dataFolder)
    : _services{new Services{*this, dataFolder.empty() ? nullptr : DataFolder::Open(dataFolder)}}
{
}

DesktopDevice::~DesktopDevice() = default;

IHttp& DesktopDevice::Http()
{
    return _services->Http;
}

IPreferences& DesktopDevice::Preferences()
{
    return _services->Preferences;
}

INotifications& DesktopDevice::Notifications()
{
    return _services->Notifications;
}

IAnalytics& DesktopDevice::Analytics()
{
    return _services->Analytics;
}

IRewardedVideo& DesktopDevice::RewardedVideo()
{
    return _services->RewardedVideo;
}

std::string DesktopDevice::DataFolderPath() const
{
    return _services->Folder ? _services->Folder->Path().string() : std::string{};
}

void DesktopDevice::Flush()
{
    if (_services->Folder)
        _services->Folder->Flush();
}

const std::vector<Notification>& DesktopDevice::ScheduledNotifications() const
{
    return _services->Notifications.Scheduled();
}

std::vector<std::string> DesktopDevice::UnwrittenAnalytics() const
{
    return _services->Analytics.Lines().Waiting();
}
}
