/*
 * Writes a lesson's step as a JSON object with the keys tutorial_name and step_count.
 */
#include "shell/analytics/TutorialAnalyticsModel.h"

#include "engine/json/Json.h"

namespace Vasker::Shell
{
std::string TutorialAnalyticsModel::ToString() const
{
    return Json{Json::Members{{"tutorial_name", Json{tutorial_name}}, {"step_count", Json{std::int64_t{step_count}}}}}
        .IndentedText();
}
}
