#pragma once

#include "data/settings/LocalToggleSettingsProvider.h"
#include "engine/di/Injected.h"

namespace Vasker::Data
{
/// Lets the toggle on its node work one of the device's switches. It reads the switch only when it wakes.
///
///     <LocalToggleSettingView settingType="Music" onObject="On" offObject="Off"/>
class LocalToggleSettingView final : public Component
{
private:
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void Awake() override;

    void OnToggled(bool isOn) const;
    void Show(bool isOn) const;

    Injected<ILocalToggleSettingsProvider> _settings{this};
    LocalSettingType _settingType = LocalSettingType::Sound;
    Ref<Node> _onObject;
    Ref<Node> _offObject;
};
}
