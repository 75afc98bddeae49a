/*
 * Keeps the device's switches in memory and writes the whole set to one preference as JSON
 * whenever it changes. The constructor loads that text, or stores an empty set if there is none to
 * use.
 */
#include "data/settings/LocalToggleSettingsProvider.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
namespace
{
constexpr std::string_view PreferenceKey = "PlayerLocalToggleSettings";
}

void PlayerLocalToggleSettings::DeclareMembers(JsonMembers& members)
{
    members.Add("_settingsByType", SettingsByType);
}

LocalToggleSettingsProvider::LocalToggleSettingsProvider(IPreferences& preferences) : _preferences{preferences}
{
    if (!TryLoad())
        Save();
}

ReadOnlyReactiveProperty<bool> LocalToggleSettingsProvider::GetReadOnlySetting(LocalSettingType type)
{
    // Asking for an unknown switch adds it as on and saves it; a known one keeps its value and
    // nothing is written.
    const auto [setting, isNew] = _settings.SettingsByType.try_emplace(type, true);
    if (isNew)
        Save();
    return setting->second;
}

void LocalToggleSettingsProvider::ChangeSetting(LocalSettingType type, bool isOn)
{
    // The switch has changed even if one of its subscribers fails.
    const ScopeExit save{[this] { Save(); }};
    _settings.SettingsByType[type].Set(isOn);
}

bool LocalToggleSettingsProvider::TryLoad()
{
    const std::string text = _preferences.GetString(PreferenceKey);
    if (text.empty())
        return false;

    try
    {
        FillFromJson(Json::Parse(text), _settings);
        return true;
    }
    catch (const JsonError& error)
    {
        Log::Warning("\"{}\" can't be read, so every switch is on again: {}", PreferenceKey, error.what());
        // Filling may stop partway, so switches already read are dropped too. The false result
        // makes the constructor overwrite the damaged text.
        _settings.SettingsByType.clear();
        return false;
    }
}

void LocalToggleSettingsProvider::Save()
{
    _preferences.SetString(PreferenceKey, ToJson(_settings).Text());
}
}
