#pragma once

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/Http.h"
#include "engine/device/Notifications.h"
#include "engine/device/Preferences.h"
#include "engine/device/RewardedVideo.h"

namespace Vasker::Engine
{
/// What the real and the simulated device have in common: the network, and whatever lives in the data folder.
class DesktopDevice : public IDevice
{
public:
    /// Writes what has not been written yet.
    ~DesktopDevice() override;

    IHttp& Http() final;
    IPreferences& Preferences() final;
    INotifications& Notifications() final;
    IAnalytics& Analytics() final;
    IRewardedVideo& RewardedVideo() final;
    std::string DataFolderPath() const final;
    void Flush() final;

    /// What notifications.json holds, or would hold.
    const std::vector<Notification>& ScheduledNotifications() const;

    /// The lines that have not reached analytics.jsonl. Without a data folder, none ever does.
    std::vector<std::string> UnwrittenAnalytics() const;

protected:
    /// With an empty path everything is kept in memory. Throws when another instance has the folder.
    explicit DesktopDevice(const std::string& dataFolder);

private:
    struct Services;

    std::unique_ptr<Services> _services;
};
}
