/*
 * Registers two row types for the tests and builds the text of a profile list that names such
 * types, so that a table can be looked up by the names given here.
 */
#include "TestRows.h"

#include "data/sheets/RegisteredSheet.h"

#include <fmt/ranges.h>

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<StopRow> StopRegistration{"Tests.StopRow", "Tests", {.SheetName = "Stops"}};
const RegisteredSheet<WeatherConfig> WeatherRegistration{"Tests.WeatherConfig", "Tests", {.SheetName = "Weather"}};
}

std::string ProfileListOf(const std::vector<std::string>& classes, std::string_view folder)
{
    std::vector<std::string> tables;
    for (const std::string& name : classes)
    {
        // The prefix "Tests." must match the registrations above: "StopRow" becomes the type name
        // "Tests.StopRow". Names are pasted in unescaped.
        tables.push_back(R"({"SerializableType": {"_typeFullName": "Tests.)" + name +
                         R"(", "_assembly": "Tests"}, "IsLoad": false})");
    }
    // fmt prints doubled braces as single ones, and the two "{}" take the folder and the joined
    // tables. Without classes the array is empty.
    return fmt::format(R"({{"_profiles": [{{
        "ProfileModel": {{"Name": {{"Value": "Village", "HasValue": true}},
                         "GuidString": "0f8fad5b-d9cb-469f-a165-70867728950e"}},
        "SavePathModel": {{"Path": "{}", "IsEditorPath": false}},
        "_containerSerializeModels": [{}],
        "readWriteStrategySerializableType": {{
            "_typeFullName": "Vasker.GoogleSheets.ReadWriteStrategies.ResourcesReadWriteStrategy",
            "_assembly": "Vasker.Data"}},
        "serializationStrategySerializableType": {{
            "_typeFullName": "Vasker.GoogleSheets.SerializationStrategies.JsonSerializationStrategy",
            "_assembly": "Vasker.Data"}}}}]}})",
                       folder, fmt::join(tables, ", "));
}
}
