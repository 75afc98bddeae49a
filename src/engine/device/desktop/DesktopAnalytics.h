#pragma once

#include "engine/device/Analytics.h"
#include "engine/device/storage/LineLog.h"

#include <nlohmann/json_fwd.hpp>

namespace Vasker::Engine
{
class IDevice;

/// Writes each call of the SDK as one JSON object into analytics.jsonl. Nothing leaves the machine.
class DesktopAnalytics final : public IAnalytics
{
public:
    DesktopAnalytics(IDevice& device, DataFolder* folder) : _device{device}, _log{folder, "analytics.jsonl"} {}

    void MissionStarted(const MissionArguments& mission, const AnalyticsData& data) override;
    void MissionCompleted(const MissionArguments& mission, const AnalyticsData& data) override;
    void MissionAbandoned(const MissionArguments& mission, const AnalyticsData& data) override;
    void MissionStep(const MissionArguments& mission, const std::string& stepName, const AnalyticsData& data) override;
    void PowerUpUsed(const PowerUpArguments& powerUp, const AnalyticsData& data) override;
    void DebugEvent(const std::string& message, const AnalyticsData& data) override;
    void RewardedVideoAsked(const std::string& placement);

    const LineLog& Lines() const { return _log; }

private:
    void Record(const char* call, const nlohmann::ordered_json& arguments, const AnalyticsData& data);

    IDevice& _device;
    LineLog _log;
};
}
