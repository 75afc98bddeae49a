/*
 * Connects two text fields to the developer settings, showing the stored value and writing back
 * what is typed. Both fields go through Bind, which differs only in the getter and setter it is
 * given.
 */
#include "shell/devmode/CanvasHideDebugSettingsModule.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "shell/devmode/DecimalText.h"

namespace Vasker::Shell
{
namespace
{
const Registered<CanvasHideDebugSettingsModule> Registration;
}

void CanvasHideDebugSettingsModule::DeclareFields(FieldList& fields)
{
    fields.Add("longTapField", _longTapField).Add("fadeHudField", _fadeHudField);
}

void CanvasHideDebugSettingsModule::Awake()
{
    Bind(_longTapField, &IDevModeSettings::LongTap, &IDevModeSettingsApplier::SetLongTap);
    Bind(_fadeHudField, &IDevModeSettings::FadeHudDuration, &IDevModeSettingsApplier::SetFadeHudDuration);
}

void CanvasHideDebugSettingsModule::Bind(const Ref<TextField>& field, Getter get, Setter set)
{
    // The lambdas copy this, the field and the member pointers, since they are called long after
    // Bind has returned.
    const DecimalText decimals{_device->DecimalSeparator()};
    const auto showValue = [=, this] { field->SetText(decimals.Format(std::invoke(get, *_settings))); };
    const auto takeValue = [=, this](const std::string& text) {
        // Text that is not a number leaves the setting alone and puts the stored value back into
        // the field.
        if (const std::optional<float> seconds = decimals.Parse(text))
            std::invoke(set, *_applier, *seconds);
        else
            showValue();
    };

    showValue();
    field->SetCharacterFilter(std::bind_front(&DecimalText::Filter, decimals));
    field->EditEnded().Subscribe(takeValue).AddTo(Lifetime());
}
}
