/*
 * Declares the component behind the two duration fields, which reads settings through one
 * interface and writes them through another.
 */
#pragma once

#include "engine/device/Device.h"
#include "engine/di/Injected.h"
#include "engine/ui/TextField.h"
#include "shell/devmode/DevModeModeSettingsProvider.h"

namespace Vasker::Shell
{
/// The two durations of the developer's panel. Each is set when its edit ends.
class CanvasHideDebugSettingsModule final : public Component
{
private:
    using Getter = float (IDevModeSettings::*)() const;
    using Setter = void (IDevModeSettingsApplier::*)(float);

    void DeclareFields(FieldList& fields) override;
    void Awake() override;

    // Both pointers must belong to the same setting, or the field would show one value and change
    // another.
    void Bind(const Ref<TextField>& field, Getter get, Setter set);

    Ref<TextField> _longTapField;
    Ref<TextField> _fadeHudField;
    Injected<const IDevModeSettings> _settings{this};
    Injected<IDevModeSettingsApplier> _applier{this};
    Injected<const IDevice> _device{this};
};
}
