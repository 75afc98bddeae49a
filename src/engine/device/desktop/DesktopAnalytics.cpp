#include "engine/device/desktop/DesktopAnalytics.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"

#include <nlohmann/json.hpp>

namespace Vasker::Engine
{
namespace
{
using Json = nlohmann::ordered_json;

Json Describe(const MissionArguments& mission)
{
    Json arguments{{"missionId", mission.Id}, {"missionType", mission.Type}, {"missionName", mission.Name}};
    if (mission.Attempt)
        arguments["missionAttempt"] = *mission.Attempt;
    return arguments;
}
}

void DesktopAnalytics::MissionStarted(const MissionArguments& mission, const AnalyticsData& data)
{
    Record("missionStarted", Describe(mission), data);
}

void DesktopAnalytics::MissionCompleted(const MissionArguments& mission, const AnalyticsData& data)
{
    Record("missionCompleted", Describe(mission), data);
}

void DesktopAnalytics::MissionAbandoned(const MissionArguments& mission, const AnalyticsData& data)
{
    Record("missionAbandoned", Describe(mission), data);
}

void DesktopAnalytics::MissionStep(const MissionArguments& mission, const std::string& stepName,
                                   const AnalyticsData& data)
{
    Json arguments = Describe(mission);
    arguments["stepName"] = stepName;
    Record("missionStep", arguments, data);
}

void DesktopAnalytics::PowerUpUsed(const PowerUpArguments& powerUp, const AnalyticsData& data)
{
    const Json arguments{{"missionId", powerUp.MissionId},
                         {"missionType", powerUp.MissionType},
                         {"missionName", powerUp.MissionName},
                         {"missionAttempt", powerUp.MissionAttempt},
                         {"powerUpName", powerUp.PowerUpName}};
    Record("powerUpUsed", arguments, data);
}

void DesktopAnalytics::DebugEvent(const std::string& message, const AnalyticsData& data)
{
    Record("debugEvent", {{"message", message}}, data);
}

void DesktopAnalytics::RewardedVideoAsked(const std::string& placement)
{
    Record("showRewardedVideo", {{"placement", placement}}, {});
}

void DesktopAnalytics::Record(const char* call, const Json& arguments, const AnalyticsData& data)
{
    Json record{{"time", std::chrono::system_clock::to_time_t(_device.Clock().Now())}, {"call", call}};
    record.update(arguments);
    if (!data.empty())
        record["data"] = data;
    _log.Add(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}
}
