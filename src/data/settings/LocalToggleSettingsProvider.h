#pragma once

#include "data/Prelude.h"
#include "engine/base/OrderedMap.h"
#include "engine/device/Preferences.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// The preferences hold these names.
enum class LocalSettingType
{
    Sound = 0,
    Music = 1,
    Haptic = 2
};

/// The switches of this device, which are kept outside the saved document.
class ILocalToggleSettingsProvider
{
public:
    virtual ~ILocalToggleSettingsProvider() = default;

    /// A switch that was never set is on.
    virtual ReadOnlyReactiveProperty<bool> GetReadOnlySetting(LocalSettingType type) = 0;
    virtual void ChangeSetting(LocalSettingType type, bool isOn) = 0;
};

/// The switches that have been asked for or set.
struct PlayerLocalToggleSettings
{
    void DeclareMembers(JsonMembers& members);

    OrderedMap<LocalSettingType, ReactiveProperty<bool>> SettingsByType;
};

class LocalToggleSettingsProvider final : public ILocalToggleSettingsProvider
{
public:
    explicit LocalToggleSettingsProvider(IPreferences& preferences);

    ReadOnlyReactiveProperty<bool> GetReadOnlySetting(LocalSettingType type) override;
    void ChangeSetting(LocalSettingType type, bool isOn) override;

private:
    bool TryLoad();
    void Save();

    IPreferences& _preferences;
    PlayerLocalToggleSettings _settings;
};
}
