#pragma once

#include "engine/device/Preferences.h"
#include "engine/device/storage/PreferencesFile.h"

namespace Vasker::Engine
{
class DesktopPreferences final : public IPreferences
{
public:
    /// Without a folder they are kept in memory only.
    explicit DesktopPreferences(DataFolder* folder);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetString(std::string_view key, std::string value) override;
    void SetInt(std::string_view key, int value) override;

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(Preference changed);

    std::optional<PreferencesFile> _file;
    /// In the order in which the keys were first set.
    std::vector<Preference> _preferences;
};
}
