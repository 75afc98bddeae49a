#include "engine/device/desktop/DesktopPreferences.h"

#include <algorithm>

namespace Vasker::Engine
{
DesktopPreferences::DesktopPreferences(DataFolder* folder)
{
    if (folder)
        _preferences = _file.emplace(*folder).Load();
}

template <class T>
const T* DesktopPreferences::Find(std::string_view key) const
{
    const auto found = std::ranges::find(_preferences, key, &Preference::Key);
    return found != _preferences.end() ? std::get_if<T>(&found->Value) : nullptr;
}

bool DesktopPreferences::HasKey(std::string_view key) const
{
    return Find<std::string>(key) || Find<int>(key);
}

std::string DesktopPreferences::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

int DesktopPreferences::GetInt(std::string_view key, int fallback) const
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

void DesktopPreferences::SetString(std::string_view key, std::string value)
{
    Set({std::string{key}, std::move(value)});
}

void DesktopPreferences::SetInt(std::string_view key, int value)
{
    Set({std::string{key}, value});
}

void DesktopPreferences::Set(Preference changed)
{
    const auto found = std::ranges::find(_preferences, changed.Key, &Preference::Key);
    if (found == _preferences.end())
        _preferences.push_back(std::move(changed));
    else if (found->Value != changed.Value)
        *found = std::move(changed);
    else
        return;

    if (_file)
        _file->Save(_preferences);
}
}
