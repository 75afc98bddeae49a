#pragma once

#include <map>
#include <optional>
#include <string>

namespace Vasker::Engine
{
struct MissionArguments
{
    int Id = 0;
    std::string Type;
    std::string Name;
    std::optional<int> Attempt;
};

struct PowerUpArguments
{
    std::string MissionId;
    std::string MissionType;
    std::string MissionName;
    int MissionAttempt = 1;
    std::string PowerUpName;
};

/// Whatever else an event carries, each value in its text form.
using AnalyticsData = std::map<std::string, std::string>;

/// The events of the publisher's SDK. No call fails or makes a frame wait.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual void MissionStarted(const MissionArguments& mission, const AnalyticsData& data = {}) = 0;
    virtual void MissionCompleted(const MissionArguments& mission, const AnalyticsData& data = {}) = 0;
    virtual void MissionAbandoned(const MissionArguments& mission, const AnalyticsData& data = {}) = 0;
    virtual void MissionStep(const MissionArguments& mission, const std::string& stepName,
                             const AnalyticsData& data = {}) = 0;
    virtual void PowerUpUsed(const PowerUpArguments& powerUp, const AnalyticsData& data = {}) = 0;
    virtual void DebugEvent(const std::string& message, const AnalyticsData& data = {}) = 0;
};
}
