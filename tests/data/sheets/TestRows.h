#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
/// Registered as "Tests.StopRow" of "Tests".
struct StopRow final : SheetData, ISheetDataOrdered
{
    void DeclareMembers(JsonMembers& members) override
    {
        SheetData::DeclareMembers(members);
        members.Add("Fare", Fare);
    }

    int Fare = 0;
};

/// Registered as "Tests.WeatherConfig" of "Tests".
struct WeatherConfig final : ISheetConfig
{
    void DeclareMembers(JsonMembers& members) { members.Add("Wind", Wind); }

    int Wind = 0;
};

template <class T>
std::vector<std::string> KeysOf(const SheetRows<T>& rows)
{
    std::vector<std::string> keys;
    for (const auto& [key, row] : rows)
        keys.push_back(key);
    return keys;
}

/// A profile list whose one profile, "Village", has the tables of those classes of the module "Tests".
std::string ProfileListOf(const std::vector<std::string>& classes, std::string_view folder = "Game/Resources/Sheets");
}
